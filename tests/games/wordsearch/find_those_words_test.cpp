/*
 * Plays a game of forty levels through Player, judging it by the texts, sounds and store values
 * that come out. A level is won by looking up the topic whose title is on screen and dragging
 * those of its words that the grid spells. Progress lives in the mavrelS store, where saved3 holds
 * a level number and a score as one list; the tests seed that list, restart the app and read it
 * back.
 */
#include "games/wordsearch/search_themes.hpp"
#include "search_player.hpp"
#include "shell/store.hpp"

namespace quorbix {
namespace {

using namespace testing;

StoreValue save(int level, int score) { return listOf(std::array{level, score}); }

PlayerOptions withSave(StoreValue saved) {
    return {.stores = {{"mavrelS", {{"saved1", save(0, 0)}, {"saved3", std::move(saved)}}}}};
}

/// Tries every word of the topic that the grid spells.
void finishLevel(Player& player) {
    const std::vector<SearchTheme> topics = searchCategories(testLibrary());
    const auto lines = shownLines(player);
    // The title on screen has to equal a topic's title exactly, since the found entry is used
    // directly.
    for (const std::string& word : std::ranges::find(topics, player.text("tf_name"), &SearchTheme::title)->words) {
        if (lines.contains(word)) player.drag(lines.find(word)->second);
    }
    player.wait(500ms);
}

TEST(FindThoseWords, LevelPaysItsBonusAndIsOfferedAfterAKill) {
    Player player{Game::FindThoseWords};
    EXPECT_EQ(player.text("banner"), "LEVEL 1/40");
    player.wait(40s);
    EXPECT_THAT(listedWords(player), AllOf(SizeIs(4), Each(SizeIs(1))));
    EXPECT_THAT(player.sounds(), AllOf(SizeIs(4), Each(Sound::ClickSoundWS)));
    finishLevel(player);
    EXPECT_THAT(listedWords(player), Each(SizeIs(Ge(3U))));
    EXPECT_EQ(player.text("result/tf_score"), "205");

    player.killAndRestart();
    // The 205 points are in the save but not yet in the g78 record, because the game has not
    // ended.
    EXPECT_EQ(player.storedNumber("quorbixes", "g78"), 0);
    player.open(Game::FindThoseWords);
    player.tap("btnLoad");
    EXPECT_EQ(player.text("tf_level"), "2/40");
    EXPECT_EQ(player.text("tf_score"), "205");

    player.open(Game::FindThoseWords);
    player.tap("btnNew");
    EXPECT_EQ(player.text("tf_score"), "0");
    player.killAndRestart();
    // Starting anew wipes the save at once, before a level is won.
    EXPECT_EQ(player.store("mavrelS").at("saved3"), save(0, 0));
}

TEST(FindThoseWords, LastLevelKeepsTheSaveBeforeIt) {
    Player player{Game::FindThoseWords, withSave(save(78, 800))};
    player.tap("btnLoad");
    finishLevel(player);
    player.tap("btnNext");
    finishLevel(player);
    EXPECT_EQ(player.text("tt"), "GAME");
    EXPECT_EQ(player.text("result/tf_score"), "1250");
    EXPECT_EQ(player.sounds().back(), Sound::konecSound);
    player.tap("btnNext");
    EXPECT_EQ(player.state(), "menu");
    // Each level pays 225 here: 800 + 225 = 1025 is saved on reaching the last level, and the
    // final 1025 + 225 = 1250 is only shown.
    EXPECT_EQ(player.store("mavrelS").at("saved3"), save(79, 1025));
}

TEST(FindThoseWords, SaveThatNamesNoLevelIsIgnored) {
    for (const StoreValue& saved : {save(5, 10), save(80, 10), save(50, -1), StoreValue{"57"}}) {
        EXPECT_EQ(Player(Game::FindThoseWords, withSave(saved)).text("tf_level"), "1/40");
    }
}

} // namespace
} // namespace quorbix
