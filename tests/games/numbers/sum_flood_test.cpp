/*
 * Plays the game in which a sum is answered by tapping the tile of equal value while new tiles
 * keep coming. The tests measure the flood by counting tiles over time, and answer picks a right
 * or wrong tile from those on the board.
 */
#include "reckoning.hpp"

namespace quorbix {
namespace {

constexpr Millis countdown = 1825ms;

void answer(Player& player, bool rightly) {
    const int result = valueOf(player.node("tf_word"));
    player.tap(
        firstThat(player.nodes("tile"), [&](const NodeView& tile) { return (valueOf(tile) == result) == rightly; }));
}

TEST(SumFlood, RightAnswersWidenTheRangeButDoNotHoldTheFloodBack) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        Player player{Game::RuvuZiriv, {.seed = seed}};
        player.wait(countdown);
        for (int right = 0; right < 40; ++right) {
            const Reckoning asked{player.text("tf_word")};
            // Integer division widens the range by 2 after every third right answer: 8 for the
            // first three sums, then 10, and 34 for the last.
            EXPECT_LE(std::max(asked.first, asked.second), 8 + right / 3 * 2);
            answer(player, true);
            EXPECT_GE(valueOf(player.node("tile")), 2 * (1 + (right + 1) / 3));
            player.wait(1s);
        }
        EXPECT_EQ(player.nodes("tile").size(), 3U + 40 / 4);
        // The ticks at 44 and 48 seconds bring the 13 tiles to 15; the thirteenth tick, at 52
        // seconds, ends the game.
        player.wait(11s);
        EXPECT_EQ(player.nodes("tile").size(), 15U);
        player.waitForState("over", 5s);
        EXPECT_EQ(player.score(), 400);
    }
}

TEST(SumFlood, UntouchedBoardFloodsAtTheThirteenthTick) {
    Player player{Game::RuvuZiriv};
    expectEndAfter(player, countdown + 13 * 4s, 0);
}

TEST(SumFlood, ThirdWrongTileEndsTheGame) {
    Player player{Game::RuvuZiriv};
    player.wait(countdown + 8s);
    answer(player, true);
    answer(player, false);
    answer(player, false);
    EXPECT_TRUE(player.shows("L1") && !player.shows("L2"));
    answer(player, false);
    EXPECT_EQ(player.state(), "over");
    // The one right answer pays 10, and the three wrong tiles take no points.
    EXPECT_EQ(player.score(), 10);
}

} // namespace
} // namespace quorbix
