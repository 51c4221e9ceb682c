/*
 * Taps tiles along the bottom row, from column b1 to b5 and round again, as the columns fall. The
 * caller keeps the count of taps, since that count picks the column.
 */
#include "games/spelling/speller.hpp"
#include "ui/text.hpp"

namespace quorbix {
namespace {

/// `taps` on the bottom row have gone before.
void tapBottomRow(Player& player, int taps, bool truly = true) {
    // After seven taps the next column is 1 + 7 % 5, b3.
    tapForm(player, player.nodesStarting(numbered("b", 1 + taps % 5) + "/bc"), truly);
}

TEST(SpellingTiles, ClockStartsWithTheFirstTapAndAllowsATapAfterEveryFall) {
    Player player{Game::SpellingTiles};
    player.wait(90s);
    player.tap("b3/bc1");
    EXPECT_FALSE(player.shows("help"));
    for (int taps = 0; taps < 300; ++taps) {
        tapBottomRow(player, taps);
        player.wait(200ms);
    }
    // 300 taps 200 ms apart fill 60 s, so the 90 s before the first tap were not counted.
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 300 * 5);
}

TEST(SpellingTiles, FifthWrongTileEndsTheGameAndTapsDuringAFallCountForNothing) {
    Player player{Game::SpellingTiles};
    for (int taps = 0; taps < 7; ++taps) {
        // Taps 0, 3, 4, 5 and 6 are wrong, which makes five.
        tapBottomRow(player, taps, taps == 1 || taps == 2);
        if (taps == 6) break;
        player.wait(175ms);
        // Falls 25 ms before the next tap is due. If it counted, the hearts would be gone long
        // before tap 6.
        tapBottomRow(player, taps + 1, false);
        player.wait(25ms);
    }
    EXPECT_EQ(player.state(), "over");
    // The first mistake finds no points to take.
    EXPECT_EQ(player.score(), 2 * 5 - 4 * 2);
}

TEST(SpellingTiles, TopChallengeCanBeWon) {
    int taps = 0;
    EXPECT_TRUE(winsTopChallenge(Game::SpellingTiles, [&taps](Player& player) {
        tapBottomRow(player, taps++);
        player.wait(900ms);
    }));
}

} // namespace
} // namespace quorbix
