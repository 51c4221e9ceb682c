/*
 * Plays the two quizzes in which the player moves on with a button after each question and every
 * question has its own clock. The tests share their steps through Quiz, which holds what differs
 * between the two games. A right answer pays 20 and the seconds left, mistakes and time-outs cost
 * points and one of five hearts, and hearts left at the end pay 20 each.
 */
#include "support/quiz_player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

// The seconds are those of one question, not of the round; timeOutCost is the points that a
// time-out takes.
struct Quiz {
    Game game;
    std::string_view table;
    int questions;
    int seconds;
    int timeOutCost;
};

constexpr Quiz capitals{Game::CapitalCities, "quiz/capitals", 15, 30, 5};
constexpr Quiz thanksgiving{Game::ThanksgivingQuiz, "quiz/thanksgiving", 12, 45, 10};
constexpr Millis intro = 1500ms;

void answerRight(Player& player, const Quiz& quiz) {
    chooseRight(player, lookUpAnswer(player, quiz.table));
    player.wait(200ms);
}

// Expects an open question each time and leaves the next one open. On the last question there is
// no next one, so the tests handle it themselves.
void passQuestions(Player& player, const Quiz& quiz, int count) {
    for (int i = 0; i < count; ++i) {
        answerRight(player, quiz);
        player.tap("btnNext");
    }
}

std::size_t hearts(const Player& player) { return player.nodesStarting("mcLives/l").size(); }

TEST(StepQuiz, PerfectRoundPaysTheSecondsOfEachQuestionAndTheHearts) {
    for (const Quiz& quiz : {capitals, thanksgiving}) {
        Player player{quiz.game};
        player.wait(intro);
        passQuestions(player, quiz, quiz.questions - 1);
        EXPECT_FALSE(player.shows("btnNext"));
        answerRight(player, quiz);
        // Leaves time for the hearts to be turned into points one after another; after that none
        // is left and the button ends the game.
        player.wait(60s);

        // For capitals 15 * 50 + 100 = 850, for thanksgiving 12 * 65 + 100 = 880.
        const int best = quiz.questions * (20 + quiz.seconds) + 5 * 20;
        EXPECT_EQ(player.text("tf_score"), std::to_string(best));
        EXPECT_EQ(hearts(player), 0U);
        player.tap("btnNext");
        EXPECT_EQ(player.state(), "over");
        EXPECT_EQ(player.score(), best);
    }
}

TEST(StepQuiz, TimeOutClosesTheQuestionInSilenceAndTheFifthEndsTheRound) {
    for (const Quiz& quiz : {capitals, thanksgiving}) {
        Player player{quiz.game};
        player.wait(intro);
        passQuestions(player, quiz, 1);
        // Drops the sounds of the question answered in time, so that the time-outs are heard
        // alone.
        player.sounds();
        for (std::size_t left = 4; left > 0; --left) {
            player.wait(Seconds{quiz.seconds});
            answerRight(player, quiz); // too late
            player.tap("btnNext");
            EXPECT_EQ(hearts(player), left);
        }
        EXPECT_THAT(player.sounds(), testing::IsEmpty());
        EXPECT_EQ(player.node("l0").look, quiz.game == capitals.game ? "heart_broken" : "favorite");
        player.wait(Seconds{quiz.seconds});
        EXPECT_EQ(player.state(), "over");
        // One answer with the full clock less five time-outs: 50 - 25 = 25 for capitals, 65 - 50 =
        // 15 for thanksgiving.
        EXPECT_EQ(player.score(), 20 + quiz.seconds - 5 * quiz.timeOutCost);
    }
}

TEST(StepQuiz, MistakesLeaveTheQuestionOpenUntilTheLastHeart) {
    Player player{capitals.game};
    player.wait(intro);
    for (int i = 0; i < 2; ++i) {
        for (int miss = 0; miss < 2; ++miss) chooseWrong(player, lookUpAnswer(player, capitals.table));
        // Mistakes do not stop the clock: 12 of the 30 seconds are left, and each of the two
        // answers pays 20 + 12.
        player.wait(18s);
        passQuestions(player, capitals, 1);
    }
    chooseWrong(player, lookUpAnswer(player, capitals.table));
    // Four mistakes in the loop and this one use up the five hearts, with no wait in between.
    EXPECT_EQ(player.state(), "over");
    // The first two mistakes find no points to take.
    EXPECT_EQ(player.score(), 2 * (20 + 12) - 3 * 5);
}

TEST(StepQuiz, LastQuestionPaysItsHeartsOnceWhenTheClockRunsOut) {
    for (const bool answersInTime : {true, false}) {
        Player player{capitals.game};
        player.wait(intro);
        passQuestions(player, capitals, 14);
        // A tenth of a second before the end, so the pause after an answer runs past the clock.
        // Paying for both the answer and the time-out would show in the score.
        player.wait(29900ms);
        if (answersInTime) answerRight(player, capitals);
        player.wait(1s);
        player.tap("btnNext");
        // The answer in time pays 20 + 1, which makes 821. The time-out takes 5 points, but the
        // hearts still pay 100, which makes 795.
        EXPECT_EQ(player.score(), 14 * 50 + 5 * 20 + (answersInTime ? 21 : -5));
    }
}

TEST(StepQuiz, RelaxedRoundHasNoClockOrHeartsAndEndsOnTheMenu) {
    Player player{thanksgiving.game, {.relax = true}};
    player.wait(100s);
    for (int i = 0; i < thanksgiving.questions; ++i) {
        // Twelve mistakes in all, where five would end a round with hearts.
        chooseWrong(player, lookUpAnswer(player, thanksgiving.table));
        EXPECT_FALSE(player.shows("tf_limit") || player.shows("tf_score") || player.shows("mcLives"));
        passQuestions(player, thanksgiving, 1);
    }
    EXPECT_EQ(player.state(), "menu");
}

} // namespace
} // namespace quorbix
