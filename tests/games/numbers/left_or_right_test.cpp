/*
 * Plays rows of two formulas, one true and one false, in which the lowest row is the one to
 * answer.
 */
#include "reckoning.hpp"

namespace quorbix {
namespace {

// y grows downwards, so the largest y belongs to the lowest node.
NodeView lowest(const Player& player, std::string_view name) {
    return std::ranges::max(player.nodes(name), {}, [](const NodeView& node) { return node.box.y; });
}

void play(Player& player, bool rightly, int times = 1) {
    for (; times > 0; --times) {
        const NodeView left = lowest(player, "bc1");
        const NodeView right = lowest(player, "bc2");
        ASSERT_NE(Reckoning{left.text}.isTrue(), Reckoning{right.text}.isTrue());
        // With the left formula false and a wrong answer wanted, both sides of the comparison are
        // false and the left one is tapped.
        player.tap(Reckoning{left.text}.isTrue() == rightly ? left : right);
        if (player.state() == "over") return;
        player.wait(199ms);
        player.tap(left); // refused while the rows fall
        player.wait(1ms);
    }
}

TEST(LeftOrRight, ClockWaitsForAPressAndGainsTwoSecondsAtEveryFortyPoints) {
    Player player{Game::LeftOrRight};
    player.wait(3s);
    EXPECT_EQ(player.text("tf_limit"), "45");
    player.tap("b3/bc1");
    EXPECT_FALSE(player.shows("help"));
    player.wait(1s);
    play(player, true, 120);
    for (const NodeView& formula : player.nodes("tf_formula")) EXPECT_GE(Reckoning{formula.text}.first, 100);
    EXPECT_THAT(player.cutTexts(), testing::IsEmpty());
    // 120 right answers make 1200 points and so 30 gains of two seconds: 45 + 60 - 1 - 24 leaves
    // 80 seconds.
    expectEndAfter(player, 45s + 30 * 2s - 1s - 120 * 200ms, 1200);
}

TEST(LeftOrRight, MissesAddNoTimeAndTheThirdEndsTheGame) {
    Player player{Game::LeftOrRight};
    play(player, true);
    play(player, false);
    play(player, true, 4);
    play(player, false);
    // The score runs 10, 5, 15, 25, 35, 45, 40. Right answers step over 40 and a miss lands on it,
    // and neither adds time, so seven answers of 200 ms leave 43.6 seconds, shown as 44.
    EXPECT_EQ(player.text("tf_score"), "40");
    EXPECT_EQ(player.text("tf_limit"), "44");
    play(player, false);
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 35);
}

TEST(LeftOrRight, RelaxHasNeitherClockNorLives) {
    Player player{Game::LeftOrRight, {.relax = true}};
    // One miss more than the game allows outside relax mode. The score stays at 0, so the right
    // answer that follows makes it 10.
    play(player, false, 4);
    play(player, true);
    player.wait(60s);
    EXPECT_EQ(player.text("tf_score"), "10");
    EXPECT_FALSE(player.shows("tf_limit") || player.shows("l0"));
}

} // namespace
} // namespace quorbix
