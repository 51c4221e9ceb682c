/*
 * Plays Worder, whose rack of eight tiles earns bonuses for long words, for using each tile and
 * for beginning a word with each. The first test adds up the expected score next to the game, word
 * by word, and compares the two at the end. The others check the clearing setting across a restart
 * and the clock, which runs from the moment the game opens.
 */
#include "games/wordbuild/tile_player.hpp"
#include "support/rack_player.hpp"

#include <set>

namespace quorbix {
namespace {

void playWord(Player& player, std::string_view word) {
    layWord(player, word);
    player.tap("mcTick");
    player.wait(150ms);
}

TEST(Worder, EveryKindOfBonusComesOnTopOfTheWords) {
    Player player{Game::Worder, {.seed = 3, .relax = true}};
    const TileViews tiles = openTiles(player, "rack/L");
    EXPECT_EQ(std::ranges::count_if(lettersOf(tiles), isVowel), 3);

    // A word that begins with each tile in turn.
    std::set<std::string> words;
    std::set<std::string> used;
    Score expected = 50 + 150;
    for (const NodeView& first : tiles) {
        TileViews order = tiles;
        // The search tries only the earliest free tile of a letter. Without this step a twin
        // further forward could take the first place, and the filter would refuse every word.
        std::ranges::partition(order, [&](const NodeView& tile) { return tile.name == first.name; });
        const TileViews word = findWord(order, 3, 8, [&](const TileViews& each) {
            return each[0].name == first.name && !words.contains(lettersOf(each));
        });
        ASSERT_FALSE(word.empty()) << first;
        EXPECT_EQ(player.nodes("mcFirst").size(), words.size());
        tapAll(player, word);
        player.tap("mcTick");
        player.wait(150ms);

        words.insert(lettersOf(word));
        expected += pointsOf(word) + std::ssize(word) * std::ssize(word);
        // Five letters, for example, earn 5 * 5 = 25 and another 75 from this list; words of three
        // or four get the square alone.
        expected += std::array{0, 0, 75, 100, 200, 300}.at(word.size() - 3);
        for (const NodeView& tile : word) used.insert(tile.name);
        // The set starts over once all eight tiles have served, so this bonus can be earned more
        // than once.
        if (used.size() == 8) {
            expected += 75;
            used.clear();
        }
        EXPECT_EQ(player.nodes("mcUsed").size(), used.size());
        EXPECT_TRUE(player.showsText("USED " + std::to_string(used.size()) + "/8"));
    }
    EXPECT_FALSE(player.shows("mcFirst"));
    player.wait(200s);
    player.tap("btnQuit");
    EXPECT_EQ(player.score(), expected);
}

TEST(Worder, WordStaysOnTheSlotsOnceClearingIsTurnedOff) {
    Player player{Game::Worder};
    player.tap("btnClear");
    player.killAndRestart();
    player.open(Game::Worder);
    const std::string word = wordsFrom(rackLetters(player), 3, 3).at(0);
    playWord(player, word);
    player.tap("mcTick");
    EXPECT_EQ(laidWord(player), word);
    EXPECT_EQ(player.text("tf_current"), "");
    EXPECT_EQ(player.text("tf_found"), "1");

    player.tap("w3");
    player.wait(150ms);
    // The third letter was taken off with w3, and laying it again completes the word that has
    // already been found.
    layWord(player, word.substr(2));
    EXPECT_TRUE(player.shows("found"));
}

TEST(Worder, ClockRunsFromTheStartAndSubmitsNothing) {
    Player player{Game::Worder};
    EXPECT_EQ(player.text("tf_limit"), "02:01");
    EXPECT_FALSE(player.shows("btnMute"));
    layWord(player, wordsFrom(rackLetters(player), 4, 4).at(0));
    EXPECT_EQ(player.waitFor("btnMute"), 1150ms - 4 * 150ms);
    // The 1150 ms before the sound button appears belong to the 121 seconds, and so does the time
    // spent laying the word.
    EXPECT_EQ(player.waitForState("over", 200s), 121s - 1150ms);
    EXPECT_EQ(player.score(), 0);
}

} // namespace
} // namespace quorbix
