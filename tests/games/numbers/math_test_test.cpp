/*
 * Plays rounds of true-or-false sums, in which the player ticks the true ones and then has them
 * checked. A round goes through tickCards, a tap on btnCheck and a wait for the judgements, and a
 * further tap on the same button leads on. The tests vary who starts the check, how many rounds
 * are faulty and whether the game is relaxed.
 */
#include "reckoning.hpp"

namespace quorbix {
namespace {

/// Sits out the start of a round and ticks its cards, the last one wrongly unless the round is to be clean.
void tickCards(Player& player, bool clean) {
    player.tap("btnCheck"); // refused until the cards show
    player.wait(1500ms);
    for (const NodeView& card : player.nodesStarting("sheet/b")) {
        // In a faulty round b4 gets the opposite treatment: it is ticked if its sum is false and
        // left alone if it is true, so it is judged wrong either way.
        if (Reckoning{card.text}.isTrue() == (clean || card.name != "b4")) player.tap(card);
    }
}

/// Checks at once, and waits for four judgements and for 59 seconds to run down.
void playRound(Player& player, bool clean) {
    tickCards(player, clean);
    player.tap("btnCheck");
    player.wait(1s + 59 * 5ms);
}

void playTenRounds(Player& player, int faultyRounds) {
    for (int round = 1; round <= 10; ++round) {
        EXPECT_EQ(player.text("tf_round"), std::to_string(round) + "/10");
        playRound(player, round > faultyRounds);
        // The tap after the tenth round is left to the test, which looks at the caption and
        // chooses the moment.
        if (round < 10) player.tap("btnCheck");
    }
}

TEST(MathTest, LivesLeftAfterTenRoundsArePaidUnlessTheButtonComesFirst) {
    for (const auto& [patience, lifeBonus] : {std::pair{1000ms, 500}, std::pair{299ms, 250}}) {
        Player player{Game::MathTest};
        playTenRounds(player, 1);
        EXPECT_EQ(player.text("tf_info"), "SUBMIT SCORE");
        player.wait(patience);
        player.tap("btnCheck");
        EXPECT_EQ(player.state(), "over");
        // The faulty round gives 70 and no seconds, a clean one 100 + 59 = 159. With the full life
        // bonus that makes 70 + 1431 + 500 = 2001; the tap after 299 ms comes when 250 of the
        // bonus is paid.
        EXPECT_EQ(player.score(), (3 * 25 - 5) + 9 * (4 * 25 + 59) + lifeBonus);
    }
}

TEST(MathTest, ThirdFaultyRoundIsTheLast) {
    Player player{Game::MathTest};
    for (const char* caption : {"NEXT", "NEXT", "SUBMIT SCORE"}) {
        playRound(player, false);
        EXPECT_EQ(player.node("b4/bonus").look, "wrong");
        EXPECT_EQ(player.text("b4/verdict"), Reckoning{player.text("b4/tf_word")}.isTrue() ? "TRUE" : "FALSE");
        EXPECT_EQ(player.text("tf_info"), caption);
        player.tap("btnCheck");
    }
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 3 * (3 * 25 - 5));
}

TEST(MathTest, ClockStartsTheCheckAndLeavesNoBonus) {
    Player player{Game::MathTest};
    tickCards(player, true);
    player.wait(59s);
    EXPECT_EQ(player.text("tf_info"), "CHECKING");
    EXPECT_EQ(player.text("tf_limit"), "00");
    player.tap("b4"); // too late to matter
    player.tap("btnCheck");
    player.wait(1s);
    EXPECT_EQ(player.text("tf_info"), "NEXT");
    // Four right cards at 25 each, with nothing added for seconds.
    EXPECT_EQ(player.text("tf_score"), "100");
}

TEST(MathTest, RelaxTakesNoLivesAndPaysNoBonus) {
    Player player{Game::MathTest, {.relax = true}};
    // Four faulty rounds are one more than a game with lives allows.
    playTenRounds(player, 4);
    EXPECT_EQ(player.text("tf_info"), "END GAME");
    EXPECT_EQ(player.text("tf_score"), std::to_string(4 * 70 + 6 * 100));
    player.tap("btnCheck");
    EXPECT_EQ(player.state(), "over");
}

} // namespace
} // namespace quorbix
