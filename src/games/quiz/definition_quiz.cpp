/*
 * Builds each question from a hand of word and meaning rows: the first row gives the question and
 * its right option, the others the wrong ones. The level decides which table the hand comes from.
 * Showing a question restarts its clock, a right answer earns what is left on it and leads on
 * after a pause, and a wrong one costs points and a life.
 */
#include "games/quiz/definition_quiz.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {
constexpr Seconds questionTime = 90s;
constexpr Score wrongCost = 10;

constexpr double farRight = 1000;
constexpr double farLeft = -650;
constexpr Millis flightTime = 250ms;
} // namespace

DefinitionQuiz::DefinitionQuiz(Node& parent, AppShell& appShell, const DefinitionRules& quizRules)
    : ChoiceQuiz{parent,
                 appShell,
                 {.maxLevels = quizRules.maxLevels,
                  .hearts = quizRules.hearts,
                  .intro = 750ms,
                  .introBarWidth = quizRules.introBarWidth,
                  .layout = quizRules.layout}},
      rules{quizRules} {
    for (const std::string_view table : rules.tiers) tiers.emplace_back(library().table(table), random());
    // The question stays open, with nothing left to earn.
    clock.onTimeUp([this] {
        if (!isAnswered()) decreaseLife();
    });
}

Question DefinitionQuiz::nextQuestion() {
    const std::size_t shownCell = rules.asksDefinition ? 1 : 0;
    // Levels count from 1, and whole division shares them out. With 3 tables and 12 levels, levels
    // 1 to 4 use the first, and level 5 gives 4 * 3 / 12 = 1, the second.
    const std::vector<Row> block = tiers[(level - 1) * tiers.size() / rules.maxLevels].drawHand(rules.options);
    Row row{fmt::format("{}{}{}", rules.prefix, block.front()[shownCell], rules.suffix)};
    // The first row's other half is added first, so the right option leads the list.
    for (const Row& pair : block) row.push_back(pair[1 - shownCell]);
    return Question::inCapitals(std::move(row), random());
}

void DefinitionQuiz::questionShown() {
    showMute(true);
    tick.hide();
    clock.set(questionTime);
    fliesRight = true;
}

void DefinitionQuiz::answeredRight(OptionCard& /*option*/) {
    if (getRelax()) tick.hide();
    award(clock.time().count());
    playSound(Sound::ComboSound, 3);
    after(rightPause, [this] { showNext(); });
}

void DefinitionQuiz::answeredWrong(OptionCard& option) {
    tick.hide(); // it marks right answers only
    option.keepLive();
    option.tween({.x = fliesRight ? farRight : farLeft}, flightTime, Ease::Linear, [&option] { option.hide(); });
    // Wrong options leave by alternate sides, the first of each question to the right.
    fliesRight = !fliesRight;
    playSound(Sound::wrong);
    award(-wrongCost);
    decreaseLife();
}

} // namespace quorbix
