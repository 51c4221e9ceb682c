/*
 * Plays a trivia round by filling in the steps ChoiceQuiz leaves open: drawing a question,
 * answering right or wrong, and finishing. One clock spans all questions and is not reset between
 * them. Finishing adds the time left to the score, while running out of time hands over without a
 * bonus.
 */
#include "games/quiz/trivia_quiz.hpp"

namespace quorbix {

namespace {
using enum TriviaRules::RelaxedMark;

constexpr int lives = 5;
constexpr Point markShift{-100, 0};
} // namespace

TriviaQuiz::TriviaQuiz(Node& parent, AppShell& appShell, const TriviaRules& quizRules)
    : ChoiceQuiz{parent,
                 appShell,
                 {.maxLevels = quizRules.maxLevels,
                  .hearts = lives,
                  .intro = 1s,
                  .clockFormat = quizRules.clockFormat,
                  .layout = {.optionTextSize = quizRules.optionTextSize, .optionGap = quizRules.optionGap},
                  .colors = quizRules.colors,
                  .ornaments = quizRules.ornaments}},
      rules{quizRules}, rows{library().table(rules.table), random()} {
    // The mark moves once, here, since its place holds for the whole game.
    if (getRelax() && rules.markInRelax == ToTheLeft) tick.setCentre(tick.centre() + markShift);
    clock.set(rules.clock);
    clock.onTimeUp([this] { handOver(); });
}

Question TriviaQuiz::nextQuestion() { return Question::inCapitals(rows.draw(), random()); }

void TriviaQuiz::questionShown() {
    tick.hide();
    showMute(rules.hasMute);
}

void TriviaQuiz::answeredRight(OptionCard& /*option*/) {
    hideUnwantedMark();
    award(rules.rightPoints);
    playSound(Sound::ComboSound, 2);
    // The clock runs on while the player sees the mark.
    after(rightPause, [this] { showNext(); });
}

// A wrong answer does not call showNext(): the option is dimmed, and points and a life go.
void TriviaQuiz::answeredWrong(OptionCard& option) {
    hideUnwantedMark();
    option.setAlpha(dimmedAlpha);
    playSound(Sound::wrong);
    award(-rules.wrongCost);
    decreaseLife();
}

// Each second left is worth a point: a score of 140 with 35 seconds on the clock hands over 175.
void TriviaQuiz::finish() { handOver(score() + clock.time().count()); }

// Called after right and wrong answers alike, so in relaxed play the sound and the points have to
// tell them apart.
void TriviaQuiz::hideUnwantedMark() {
    if (getRelax() && rules.markInRelax == Hidden) tick.hide();
}

} // namespace quorbix
