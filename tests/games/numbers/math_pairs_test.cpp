/*
 * Plays the pair-matching number game through a simulated player and checks its levels, misses and
 * relaxed mode. The helpers read the cards afresh before each pair, because a match changes what
 * is on the board. Equal values make a match and unequal ones a miss, whatever sums the cards
 * show.
 */
#include "reckoning.hpp"

namespace quorbix {
namespace {

constexpr Millis countdown = 1400ms;

std::vector<NodeView> cards(const Player& player) { return player.nodesStarting("holder/card"); }

void match(Player& player) { tapAll(player, pairThat(cards(player), std::equal_to{})); }
void miss(Player& player) { tapAll(player, pairThat(cards(player), std::not_equal_to{})); }

TEST(MathPairs, LevelsFollowOneAnotherUntilTheClockEnds) {
    Player player{Game::MathPairs};
    player.wait(countdown);
    for (int level = 1; level <= 30; ++level) {
        ASSERT_EQ(cards(player).size(), 8U);
        const Reckoning top{player.text("card1")};
        // The bound on the operands of card1 grows with the level: 5 at level 1, 34 at level 30.
        EXPECT_LE(std::max(top.first, top.second), 4 + level);
        EXPECT_GE(top.value(), 0);
        for (std::size_t pair = 0; pair < 4; ++pair) {
            EXPECT_EQ(player.nodes("trace").size(), 2 * pair);
            match(player);
        }
        player.wait(1s);
    }
    EXPECT_EQ(player.text("tf_level"), "LEVEL 31");
    EXPECT_EQ(player.text("tf_score"), "SCORE: 1950");
    expectEndAfter(player, 45s, 30 * (4 * 10 + 25));
}

TEST(MathPairs, ThirdMissEndsTheGameButTakingBackIsFree) {
    Player player{Game::MathPairs};
    player.wait(countdown);
    miss(player); // finds no points to take
    for (int pair = 0; pair < 4; ++pair) match(player);
    player.tap("card1");
    // The second tap on the same card takes the choice back, so it does not count among the three
    // misses.
    player.tap("card1");
    miss(player);
    EXPECT_TRUE(player.shows("h1"));
    miss(player);
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 65 - 2 * 5);
}

TEST(MathPairs, RelaxEndsOnlyByLeavingToTheMenu) {
    Player player{Game::MathPairs, {.relax = true}};
    player.wait(80s);
    // One miss more than ends a game with the clock on.
    for (int count = 0; count < 4; ++count) miss(player);
    EXPECT_EQ(player.text("tf_time"), "-");
    player.tap("btnExit");
    EXPECT_EQ(player.state(), "menu");
}

} // namespace
} // namespace quorbix
