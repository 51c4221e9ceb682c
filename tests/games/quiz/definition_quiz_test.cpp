/*
 * Plays the two word quizzes and the idiom quiz with one set of helpers, since they share their
 * screen and rules. The right answer is looked up from the question on the screen, so the tests
 * hold for whichever rows the game draws. A question is worth the seconds left of its 90, which is
 * why the waits before an answer decide the scores. Word quizzes start with three hearts, idioms
 * with five.
 */
#include "content/library.hpp"
#include "shell/app_shell.hpp"
#include "stage/stage.hpp"
#include "support/quiz_player.hpp"
#include "ui/text.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

constexpr Millis intro = 750ms;

struct Answer {
    std::string text;
    int tier = 0;
};

/// By the question as it is shown, in all three games.
const Answer& answerOnScreen(const Player& player) {
    // Built once, on the first call. The form of the key keeps the games apart: the word before
    // the dots for WordQuiz1, the definition after them for WordQuiz2, and a colon for idioms,
    // whose tier stays 0. A question that is in no table makes at() throw, which fails the test.
    static const auto answers = [] {
        std::map<std::string, Answer> all;
        for (int tier = 1; tier <= 3; ++tier) {
            for (const Row& row : testLibrary().table(numbered("quiz/word_quiz_", tier))) {
                all[toUpper(row[0]) + " ..."] = {toUpper(row[1]), tier};
                all["... " + toUpper(row[1])] = {toUpper(row[0]), tier};
            }
        }
        for (const Row& row : testLibrary().table("quiz/idioms")) all[toUpper(row[0]) + ": "] = {toUpper(row[1])};
        return all;
    }();
    return answers.at(player.text("tf_text"));
}

void answerRight(Player& player) {
    chooseRight(player, answerOnScreen(player).text);
    // Lets the pause after a right answer pass, so that the next question is open when this
    // returns.
    player.wait(200ms);
}

void answerWrong(Player& player) { chooseWrong(player, answerOnScreen(player).text); }

std::size_t hearts(const Player& player) { return player.nodesStarting("mcLives/l").size(); }

TEST(DefinitionQuiz, PerfectRoundClimbsTheTiersAndUsesNoRowTwice) {
    for (const Game game : {Game::WordQuiz1, Game::WordQuiz2, Game::Idioms}) {
        const bool isIdioms = game == Game::Idioms;
        const int questions = isIdioms ? 7 : 12;
        Player player{game};
        // Idioms brings in its mute button with the end of the intro, while the word quizzes have
        // it from the start.
        EXPECT_EQ(player.shows("btnMute"), !isIdioms);
        player.wait(intro);
        EXPECT_TRUE(player.shows("btnMute"));
        std::set<std::string> offered;
        for (int i = 0; i < questions; ++i) {
            // Four questions come from each tier: 0 to 3 from tier 1, 4 to 7 from tier 2 and 8 to
            // 11 from tier 3.
            EXPECT_EQ(answerOnScreen(player).tier, isIdioms ? 0 : 1 + i / 4);
            EXPECT_EQ(player.text("tf_text").starts_with("... "), game == Game::WordQuiz2);
            for (const NodeView& option : openOptions(player)) offered.insert(option.text);
            answerRight(player);
        }
        // Twelve questions with four options, or seven with three. A text offered twice would make
        // the set smaller.
        EXPECT_EQ(offered.size(), isIdioms ? 21U : 48U);
        EXPECT_EQ(player.state(), "over");
        EXPECT_EQ(player.score(), questions * 90);
    }
}

TEST(DefinitionQuiz, TopChallengesAreWonWithNoSecondToSpare) {
    for (const auto& [goal, questions] :
         {std::pair{topChallenge(Game::WordQuiz1), 12}, {topChallenge(Game::Idioms), 7}}) {
        Player player;
        player.openMenu();
        player.stage().handle([&player, chosen = goal] { player.shell().startChallenge(chosen); });
        player.wait(intro);
        const auto spareSeconds = 90 * questions - goal.target;
        for (int i = 0; i < questions; ++i) {
            // Spreads the spare seconds over the questions without losing one to rounding: 7
            // seconds over 3 questions would be 2, 2 and 3. The 950 ms more stay within the
            // running second and cost nothing, so the score lands exactly on the target.
            player.wait(Seconds{(spareSeconds + i) / questions} + 950ms);
            answerRight(player);
        }
        EXPECT_EQ(player.storedNumber("CHALLENGESsss", "score"), goal.reward);
    }
}

TEST(DefinitionQuiz, WrongOptionsFlyRightThenLeftAndCostAgainWhileTheyFly) {
    Player player{Game::WordQuiz2};
    player.wait(intro);
    answerRight(player);
    answerWrong(player);
    player.wait(25ms);
    const auto flying = [&] {
        // False sorts before true, so this gives the first option that is marked wrong.
        return std::ranges::max(player.nodesStarting("question/o"), {}, [](auto& o) { return o.look == "wrong"; });
    };
    EXPECT_GT(flying().box.x, 100);
    // An option in flight still takes taps, and this one costs the second of the three hearts.
    player.tap(flying());
    player.wait(100ms);
    EXPECT_LT(flying().box.x, 0);
    EXPECT_EQ(hearts(player), 1U);
    EXPECT_THAT(player.soundEvents(), testing::ElementsAre(SoundEvent{Sound::ComboSound, 3},
                                                           SoundEvent{Sound::wrong, 1}, SoundEvent{Sound::wrong, 1}));
    answerWrong(player);
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 90 - 3 * 10);
}

TEST(DefinitionQuiz, TimeOutTakesOneHeartAndLeavesTheQuestionOpenUnlessItWasAnswered) {
    for (const auto& [game, lives] : {std::pair{Game::WordQuiz1, 3U}, {Game::Idioms, 5U}}) {
        Player player{game};
        player.wait(intro + 89900ms);
        // The pause after this answer runs past the 90 seconds, yet no heart is lost, as the first
        // check in the loop shows.
        answerRight(player);
        for (std::size_t left = lives; left > 1; --left) {
            EXPECT_EQ(hearts(player), left);
            // Ten seconds longer than the clock: the question stays open, but no second heart
            // goes, and the late answer pays nothing.
            player.wait(100s);
            answerRight(player);
        }
        player.wait(90s);
        EXPECT_EQ(player.state(), "over");
        // The point comes from the first answer, given with a tenth of a second left.
        EXPECT_EQ(player.score(), 1);
    }
}

TEST(DefinitionQuiz, RelaxHasNoClockHeartsOrMark) {
    Player player{Game::Idioms, {.relax = true}};
    player.wait(100s);
    for (int i = 0; i < 7; ++i) {
        // Seven mistakes in all, more than the five hearts of a game with a clock.
        answerWrong(player);
        chooseRight(player, answerOnScreen(player).text);
        EXPECT_FALSE(player.shows("tf_limit") || player.shows("mcLives") || player.shows("tick"));
        player.wait(200ms);
    }
    EXPECT_EQ(player.text("tf_score"), "-");
}

} // namespace
} // namespace quorbix
