#include "games/quiz/trivia_quiz.hpp"

#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {
constexpr int lives = 5;
constexpr Score rightPoints = 25;
constexpr Score wrongCost = 5;
constexpr double spentAlpha = 0.2;
constexpr Rect ornamentsBox = band(66, 38, 58);
} // namespace

TriviaQuiz::TriviaQuiz(Node& parent, AppShell& appShell, const TriviaRules& quizRules)
    : ChoiceQuiz{parent,
                 appShell,
                 {.maxLevels = quizRules.maxLevels,
                  .hearts = lives,
                  .intro = 1s,
                  .layout = {quizRules.optionTextSize},
                  .colors = quizRules.colors}},
      rules{quizRules}, rows{library().table(rules.table), random()} {
    header.add<Picture>("ornament", ornamentsBox.leftPart(ornamentsBox.height), rules.ornaments[0]);
    header.add<Picture>("ornament", ornamentsBox.rightPart(ornamentsBox.height), rules.ornaments[1]);
    clock.set(rules.clock);
    clock.onTimeUp([this] { handOver(); });
}

Question TriviaQuiz::nextQuestion() {
    Row row = rows.draw();
    for (std::string& cell : row) cell = toUpper(cell);
    return Question::withRightAnywhere(row[0], row[1], {row.begin() + 2, row.end()}, random());
}

void TriviaQuiz::questionShown() {
    tick.hide();
    showMute(rules.hasMute);
}

void TriviaQuiz::answeredRight(OptionCard& /*option*/) {
    if (getRelax() && !rules.marksInRelax) tick.hide();
    addScore(rightPoints);
    playSound(Sound::ComboSound, 2);
    // The clock runs on while the player sees the mark.
    after(rightPause, [this] { showNext(); });
}

void TriviaQuiz::answeredWrong(OptionCard& option) {
    if (getRelax() && !rules.marksInRelax) tick.hide();
    option.setAlpha(spentAlpha);
    playSound(Sound::wrong);
    deduct(wrongCost);
    decreaseLife();
}

void TriviaQuiz::finish() { handOver(score() + clock.time().count()); }

} // namespace quorbix
