/*
 * Plays rounds of four boxes in which the right spellings are to be ticked. The helpers build on
 * one another: mark sets the ticks, playRound has them judged, and playToLastButton strings rounds
 * together. btnCheck both checks a round and leads on from it, so its label in tf_info tells which
 * step comes next.
 */
#include "games/spelling/speller.hpp"
#include "ui/text.hpp"

namespace quorbix {
namespace {

constexpr Millis intro = 1125ms;

/// Ticks the right spellings, but misjudges the first so many boxes.
void mark(Player& player, int mistakes = 0) {
    for (int number = 1; number <= 4; ++number) {
        const NodeView box = player.node(numbered("b", number));
        // With one mistake, a right spelling in box 1 stays unticked and a misspelt one gets
        // ticked.
        if (isSpeltRight(box.text) != (number <= mistakes)) player.tap(box);
    }
}

void playRound(Player& player, int mistakes = 0) {
    player.wait(intro);
    mark(player, mistakes);
    player.tap("btnCheck");
    // The button is back at full alpha once the judgement is over, and a tap before that would
    // come too early.
    player.waitUntil([&] { return player.node("btnCheck").alpha == 1; });
}

void playToLastButton(Player& player, int rounds, int mistakes = 0) {
    for (int round = 1; round < rounds; ++round) {
        playRound(player, mistakes);
        player.tap("btnCheck");
    }
    // Leaves the button untapped after the last round, so that the caller chooses how long to wait
    // for the hearts' pay.
    playRound(player, mistakes);
}

TEST(SpellingCheck, PerfectGamePaysSecondsAndAsManyHeartsAsThePlayerWaitsFor) {
    // Hearts pay 250 each, one after another: 750 ms see five paid, while 300 ms see two, for 1450
    // + 500 = 1950.
    for (const auto& [patience, heartsPaid] : {std::pair{750ms, 5}, {300ms, 2}}) {
        Player player{Game::SpellingCheck};
        playToLastButton(player, 10);
        EXPECT_EQ(player.text("tf_info"), "SUBMIT SCORE");
        player.wait(patience);
        player.tap("btnCheck");
        EXPECT_EQ(player.state(), "over");
        EXPECT_EQ(player.score(), 10 * (100 + 45) + heartsPaid * 250);
    }
}

TEST(SpellingCheck, ARoundWithMistakesCostsOneHeartAndItsBonus) {
    Player player{Game::SpellingCheck};
    // Three mistakes leave one right box, worth 25. Five such rounds use up five hearts, so the
    // game ends in round 5 and not in round 10.
    playToLastButton(player, 5, 3);
    EXPECT_EQ(heartsShown(player), 0);
    EXPECT_EQ(player.text("tf_info"), "SUBMIT SCORE");
    for (int number = 1; number <= 4; ++number) {
        player.tap(numbered("b", number));
        EXPECT_TRUE(isSpeltRight(player.text(numbered("b", number))));
    }
    player.tap("btnCheck");
    EXPECT_EQ(player.score(), 5 * 25);
}

TEST(SpellingCheck, ClockChecksByItselfAndLeavesOneBonusPoint) {
    Player player{Game::SpellingCheck};
    // Comes during the intro and must not check the round before it is marked.
    player.tap("btnCheck");
    player.wait(intro);
    mark(player);
    player.wait(45s);
    EXPECT_EQ(player.text("tf_info"), "CHECKING");
    // A look at the right spelling does not change the judgement to come.
    for (int number = 1; number <= 4; ++number) player.tap(numbered("b", number));
    player.wait(1025ms);
    EXPECT_EQ(player.text("tf_score"), "101");
    EXPECT_EQ(player.text("tf_info"), "NEXT");
}

TEST(SpellingCheck, RelaxTakesNoHeartsAndPaysNone) {
    Player player{Game::SpellingCheck, {.relax = true}};
    // Longer than the clock lasts, yet the round waits to be checked and then pays 100 + 1.
    player.wait(60s);
    playRound(player);
    player.tap("btnCheck");
    playToLastButton(player, 9, 1);
    player.wait(1s);
    EXPECT_EQ(player.text("tf_info"), "END GAME");
    player.tap("btnCheck");
    EXPECT_EQ(player.score(), 101 + 9 * 75);
}

} // namespace
} // namespace quorbix
