/*
 * Plays WordMaster, where words are laid from a rack of ten letters onto eight slots and submitted
 * with mcTick. The game counts in before it takes letters, so the tests wait for countIn first.
 * Laying a word takes 150 ms a letter, which has to be reckoned with where the clock is checked.
 * Tests that need more time than the clock gives play in relax mode.
 */
#include "games/common/letters.hpp"
#include "support/rack_player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

constexpr Millis countIn = 1825ms;

std::string fourLetterWord(const Player& player) { return wordsFrom(rackLetters(player), 4, 4).at(0); }

TEST(WordMaster, OnlyTheExitAnswersDuringTheCountdown) {
    Player player{Game::WordMaster};
    player.tap("L1");
    player.wait(countIn);
    EXPECT_EQ(laidWord(player), "");
    // These are the sounds of the countdown alone; the early tap on L1 adds none.
    EXPECT_THAT(player.sounds(), testing::ElementsAre(Sound::Tick, Sound::Tick, Sound::Tick, Sound::Ding));
}

TEST(WordMaster, WordScoresOnceAndAddsThreeSeconds) {
    Player player{Game::WordMaster};
    player.wait(countIn);
    const std::string word = fourLetterWord(player);
    const std::string points = std::to_string(sumOfPoints(word) + 4 * 5);

    layWord(player, word);
    EXPECT_EQ(player.text("tf_current"), "+" + points);
    player.tap("mcTick");
    // The clock starts at 90. Laying four letters takes 0.6 s and the word adds 3, so about 92.4 s
    // are left, shown as 93.
    EXPECT_EQ(player.text("tf_limit"), "93");

    player.wait(150ms);
    layWord(player, word);
    player.tap("mcTick");
    EXPECT_TRUE(player.shows("found"));
    EXPECT_EQ(player.text("tf_score"), points);
    EXPECT_EQ(player.text("tf_found"), "1");
}

TEST(WordMaster, SheetKeepsTheNewestWordsAndRefusesThoseThatLeftIt) {
    Player player{Game::WordMaster, {.relax = true}};
    player.wait(countIn);
    std::vector<std::string> words = wordsFrom(rackLetters(player), 3, 8);
    ASSERT_GE(words.size(), 30U);
    words.resize(30);
    for (const std::string& word : words) {
        layWord(player, word);
        player.tap("cc");
        player.wait(250ms);
    }
    const std::vector<NodeView> chips = player.nodes("list/word");
    // There are more words than the sheet can hold, so the oldest have left it. The first word
    // must still be refused at the end, although its chip is gone.
    EXPECT_LT(chips.size(), words.size());
    EXPECT_EQ(player.nodes("word/letters").at(0).text, words.back());
    // A box joined with the sheet's box gives the sheet's box again only if it lies within it.
    for (const NodeView& chip : chips) EXPECT_EQ(chip.box.united(player.node("words").box), player.node("words").box);
    EXPECT_THAT(player.cutTexts(), testing::IsEmpty());

    layWord(player, words.front());
    EXPECT_TRUE(player.shows("found"));
}

TEST(WordMaster, WordOnTheSlotsCountsWhenTimeRunsOut) {
    Player player{Game::WordMaster};
    player.wait(countIn);
    const std::string word = fourLetterWord(player);
    layWord(player, word);
    EXPECT_EQ(player.waitForState("over", 100s), 90s - 4 * 150ms);
    // The word was never submitted, yet it earns its letters and five points for each of the four.
    EXPECT_EQ(player.score(), sumOfPoints(word) + 4 * 5);
}

TEST(WordMaster, NinthLetterIsRefusedAndARemovalClosesTheGap) {
    Player player{Game::WordMaster};
    player.wait(countIn);
    std::string letters = rackLetters(player);
    layWord(player, letters.substr(0, 9));
    EXPECT_EQ(laidWord(player), letters.substr(0, 8));

    player.tap("L2");
    player.wait(150ms);
    // From a rack ABCDEFGHIJ the word is ABCDEFGH; without the B it is ACDEFGH, the first seven
    // letters of the rack with its second one cut out.
    EXPECT_EQ(laidWord(player), letters.erase(1, 1).substr(0, 7));
}

TEST(WordMaster, OnlyATouchedTileOfTheWordShowsItsCross) {
    Player player{Game::WordMaster};
    player.wait(countIn);
    player.down(player.node("L1").centre());
    player.wait(150ms);
    // The touch that lays the tile shows no cross. It appears once the finger has left and come
    // back to the tile, which is then part of the word.
    EXPECT_FALSE(player.shows("mcX"));
    player.move({200, 240});
    player.move(player.node("L1").centre());
    player.wait(1s);
    EXPECT_TRUE(player.shows("L1/mcX"));
    player.up({200, 240});
    EXPECT_FALSE(player.shows("mcX"));
}

TEST(WordMaster, TilesNeverShareAPlaceWhateverMeetsThemInFlight) {
    Player player{Game::WordMaster, {.relax = true}};
    player.wait(countIn);
    Random random{5};
    for (int i = 0; i < 300; ++i) {
        player.tap(random.chance(0.2) ? "btnShuffle" : "L" + std::to_string(random.between(1, 10)));
        // Waits of no more than three frames make most taps meet tiles that are still moving. The
        // fixed seed repeats the same taps on each run.
        player.wait(frameTime * random.between(0, 3));
    }
    player.wait(100s);

    const std::vector<NodeView> tiles = player.nodesStarting("rack/L");
    for (const NodeView& tile : tiles) {
        const auto overlaps = [&](const NodeView& other) { return other.box.overlaps(tile.box.inset(1)); };
        // The one overlap is the tile with itself. The inset lets neighbours touch at the edge.
        EXPECT_EQ(std::ranges::count_if(tiles, overlaps), 1) << tile;
    }
}

} // namespace
} // namespace quorbix
