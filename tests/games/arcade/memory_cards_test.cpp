/*
 * Plays MemoryCards by remembering the nine symbols while they are shown and then tapping the card
 * that is asked for. The fixture waits out the start, memorise stores the symbols in card order,
 * and tapCard turns a position in that string into a card name. memorise must therefore run in
 * each round before the cards are covered.
 */
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

struct MemoryCardsTest : testing::Test {
    MemoryCardsTest() { player.wait(1500ms); }

    void memorise() {
        symbols.clear();
        for (const NodeView& letter : player.nodes("tf_letter")) symbols += letter.text;
        ASSERT_EQ(symbols.size(), 9U);
    }

    /// The card that is asked for, or one so many places after it.
    void tapCard(std::size_t beyond = 0) {
        // Counts on from the right card and wraps round: index 7 with beyond 3 gives 10 % 9 + 1,
        // card c2.
        player.tap("c" + std::to_string((symbols.find(player.text("tf_symbol")) + beyond) % 9 + 1));
    }

    Player player{Game::MemoryCards};
    std::string symbols;
};

TEST_F(MemoryCardsTest, TicksLeftAreABonusAndTheFifthWrongCardEndsTheGame) {
    memorise();
    player.tap("c1");
    player.wait(3 * 1500ms);
    player.tap("mcInfo");
    EXPECT_FALSE(player.shows("tf_letter"));
    player.wait(20s);
    tapCard(1);
    // The same wrong card again does not count a second time, so the four in the next round are
    // numbers two to five.
    tapCard(1);
    EXPECT_EQ(player.text("tf_score"), "0");
    tapCard();
    // Three of the ten ticks were waited for, so 7 are left on top of 10 for the card. The 20
    // seconds after the cards were covered cost nothing.
    EXPECT_EQ(player.text("tf_score"), "17");
    EXPECT_EQ(player.text("tf_info"), "CORRECT!");
    EXPECT_THAT(player.sounds(), testing::ElementsAre(Sound::combo, Sound::SuccessSound));

    player.tap("btnNext");
    memorise();
    player.tap("mcInfo");
    for (const std::size_t beyond : {1, 2, 3, 4}) tapCard(beyond);
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 17 - 4 * 2);
}

TEST_F(MemoryCardsTest, RoundsChangeTheirSymbolsAndQuickenDownToOneFrameATick) {
    // The listed periods fit steps of 50ms down to round 9 and of 25ms after it: 1500 - 8 * 50 =
    // 1100, and 1100 - 43 * 25 = 25 at round 52, where it stays.
    const std::map<int, Millis> periods{{1, 1500ms}, {9, 1100ms}, {10, 1075ms}, {52, 25ms}, {54, 25ms}};
    int score = 0;
    for (int round = 1; round <= 54; ++round) {
        ASSERT_EQ(player.text("tf_level"), "ROUND " + std::to_string(round));
        memorise();
        if (round <= 6) {
            EXPECT_THAT(symbols, testing::MatchesRegex(round <= 3 ? "[A-Z]+" : "[1-9]+"));
        }
        EXPECT_EQ(std::set(symbols.begin(), symbols.end()).size(), 9U);

        if (periods.contains(round)) {
            EXPECT_EQ(player.waitFor("tf_symbol", 20s), 10 * periods.at(round));
            // Waiting for all ten ticks leaves no bonus, while covering the cards at once below
            // earns 10 more.
            score += 10;
        } else {
            player.tap("mcInfo");
            score += 20;
        }
        tapCard();
        player.tap("btnNext");
    }
    player.tap("btnExit");
    EXPECT_EQ(player.score(), score);
}

} // namespace
} // namespace quorbix
