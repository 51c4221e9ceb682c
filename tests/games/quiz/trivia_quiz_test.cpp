/*
 * Plays the five quizzes in which one clock runs for the whole round and the next question follows
 * by itself. The Quiz entries hold what differs, and the first test runs through all of them; the
 * later ones look at single rules with the Easter or the movie quiz. A perfect round is paid for
 * its answers and for the seconds left, while a round ended by the clock or by the fifth mistake
 * keeps its answers' points alone.
 */
#include "content/library.hpp"
#include "support/quiz_player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::ElementsAre;

// Here the seconds are for the whole round, and points is what one right answer pays.
struct Quiz {
    Game game;
    std::string_view table;
    int questions;
    int seconds;
    int points = 25;
};

constexpr Quiz easter{Game::EasterQuiz, "quiz/easter", 12, 300};
constexpr Quiz movies{Game::MovieQuiz, "quiz/movies", 20, 240, 20};
constexpr std::array quizzes{
    Quiz{Game::ValentinesQuiz, "quiz/valentine", 12, 180}, easter, Quiz{Game::HalloweenQuiz, "quiz/halloween", 12, 240},
    Quiz{Game::XmasQuiz, "quiz/christmas", 15, 240},       movies,
};

void answerRight(Player& player, const Quiz& quiz = easter) {
    chooseRight(player, lookUpAnswer(player, quiz.table));
    // Passes the pause before the next question, so that calls can follow one another.
    player.wait(200ms);
}

void answerWrong(Player& player) { chooseWrong(player, lookUpAnswer(player, easter.table)); }

TEST(TriviaQuiz, PerfectRoundScoresItsAnswersAndTheSecondsLeft) {
    for (const Quiz& quiz : quizzes) {
        SCOPED_TRACE(quiz.table);
        Player player{quiz.game};
        player.wait(1s);
        std::set<std::string> asked;
        for (int i = 0; i < quiz.questions; ++i) {
            asked.insert(player.text("tf_text"));
            // The half second is not counted: each question starts the clock's second afresh.
            player.wait(1500ms);
            answerRight(player, quiz);
        }
        // As many different questions as were asked, so none came twice.
        EXPECT_EQ(std::ssize(asked), quiz.questions);
        EXPECT_EQ(player.state(), "over");
        // One counted second goes with each question: for Easter 12 * 25 + 300 - 12 = 588, for
        // movies 20 * 20 + 240 - 20 = 620.
        EXPECT_EQ(player.score(), quiz.questions * quiz.points + quiz.seconds - quiz.questions);
    }
}

TEST(TriviaQuiz, WrongAnswerCostsPointsAndAHeartOnceAndLeavesTheQuestionOpen) {
    Player player{easter.game};
    player.wait(1s);
    answerRight(player);
    // Read before the mistake, so that the option chosen wrongly can be found again by its name
    // and tapped a second time.
    const std::vector<NodeView> options = openOptions(player);
    answerWrong(player);
    for (const NodeView& option : options) {
        if (player.node(option.name).look == "wrong") player.tap(option);
    }
    EXPECT_EQ(player.text("tf_score"), "20");
    EXPECT_EQ(player.text("tf_level"), "2/12");
    EXPECT_EQ(player.nodesStarting("mcLives/l").size(), 4U);
    // The second tap on the wrong option adds no sound, just as it takes no further points or
    // heart: 25 - 5 = 20.
    EXPECT_THAT(player.soundEvents(), ElementsAre(SoundEvent{Sound::ComboSound, 2}, SoundEvent{Sound::wrong, 1}));
}

TEST(TriviaQuiz, FifthWrongAnswerEndsTheRoundWithoutTheSeconds) {
    Player player{easter.game};
    player.wait(1s);
    for (int i = 0; i < 4; ++i) {
        answerWrong(player);
        answerRight(player);
    }
    answerWrong(player);
    EXPECT_EQ(player.state(), "over");
    // The first mistake finds no points to take.
    EXPECT_EQ(player.score(), 4 * 25 - 4 * 5);
}

TEST(TriviaQuiz, ClockRunningOutDuringThePauseEndsTheRoundOnce) {
    Player player{easter.game};
    // A tenth of a second before the clock ends, so that it runs out within the 200 ms after the
    // answer.
    player.wait(1s + 299900ms);
    answerRight(player);
    player.wait(1s);
    EXPECT_EQ(player.score(), 25);
    // A round that ended twice would have added its 25 points to the stored total twice.
    EXPECT_EQ(player.storedNumber("quorbixes", "total"), 25);
}

TEST(TriviaQuiz, MovieQuizCountsInMinutesAndTakesTenForAMistake) {
    Player player{movies.game};
    player.wait(1s);
    EXPECT_EQ(player.text("tf_limit"), "04:00");
    answerRight(player, movies);
    chooseWrong(player, lookUpAnswer(player, movies.table));
    // The pause after the right answer is not counted, so 239 whole seconds leave one of the 240.
    player.wait(239s);
    EXPECT_EQ(player.text("tf_limit"), "00:01");
    player.wait(1s);
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 20 - 10);
}

TEST(TriviaQuiz, RelaxHasNoClockAndTakesNoHearts) {
    Player player{easter.game, {.relax = true}};
    // Longer than the 300 seconds of a round with a clock, and the twelve mistakes below are more
    // than its five hearts.
    player.wait(400s);
    EXPECT_FALSE(player.shows("tf_limit") || player.shows("tf_score") || player.shows("l0"));
    for (int i = 0; i < easter.questions; ++i) {
        answerWrong(player);
        answerRight(player);
    }
    EXPECT_EQ(player.text("tf_score"), "-");
}

} // namespace
} // namespace quorbix
