/*
 * Runs a quiz round from the intro bar to the last question. Each call of showNext puts up a fresh
 * question, and a press on it comes back through chooseOption, which marks the option and passes
 * it to the quiz's own answeredRight or answeredWrong. Nothing here moves on after a right answer,
 * so the quiz must call showNext itself. In relax the score, clock and hearts are hidden, the
 * clock is not started and no heart is lost.
 */
#include "games/common/choice_quiz.hpp"

#include "ui/banners.hpp"
#include "ui/layout.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {
constexpr Rect ornamentsBox = band(66, 38, 58);
} // namespace

ChoiceQuiz::ChoiceQuiz(Node& parent, AppShell& appShell, const Round& settings)
    : GameClip{parent, appShell}, round{settings}, header{addHeader(*this, round.colors.value_or(colors()),
                                                                    QuestionView::headerHeight)},
      clock{add<Clock>("tf_limit", 0s, round.clockFormat)}, hearts{add<LivesRow>(round.hearts)},
      tick{add<AnswerMark>(QuestionView::markPlace)}, floatingLayer{add()} {
    if (const auto [left, right] = round.ornaments; !left.empty()) {
        header.add<Picture>("ornament", ornamentsBox.leftPart(ornamentsBox.height), left);
        header.add<Picture>("ornament", ornamentsBox.rightPart(ornamentsBox.height), right);
    }
    addExit().onRelease([this] { handOver(); });
    addScorePill().setVisible(!getRelax());
    clock.setVisible(!getRelax());
    hearts.setVisible(!getRelax());
    add<IntroBar>(
        IntroBar::Poster{entry.picture, entry.title, header.cardStyle().fill}, round.intro, [this] { showNext(); },
        round.introBarWidth);
}

void ChoiceQuiz::showNext() {
    // The clock stops before the last question is tested for, so finish too runs with it stopped.
    clock.stop();
    if (isLastQuestion()) return finish();

    // The level goes up before nextQuestion is called, which therefore sees the new number. With
    // 10 levels the counter runs from 1/10 to 10/10, and the call after that finishes.
    const std::string counter = fmt::format("{}/{}", ++level, round.maxLevels);
    question.replace(add<QuestionView>(nextQuestion(), counter, round.layout));
    question->onChoice([this](OptionCard& option, bool isRight) { chooseOption(option, isRight); });
    // The new view was added after these two, so they are raised to stay in front of it.
    tick.raise();
    floatingLayer.raise();
    questionShown();
    if (!getRelax()) clock.start();
}

void ChoiceQuiz::chooseOption(OptionCard& option, bool isRight) {
    tick.flash(isRight);
    if (isRight) {
        // A right answer closes the whole question before the quiz hears of it; a wrong one spends
        // only its own option.
        question->setTouchable(false);
        option.showRight();
        answeredRight(option);
    } else {
        option.showWrong();
        answeredWrong(option);
    }
}

void ChoiceQuiz::award(Score gain, Point from) {
    // A score of 5 with a gain of -20 becomes 0, yet the floating points still say -20.
    setScore(std::max<Score>(score() + gain, 0));
    if (!getRelax()) floatPoints(floatingLayer, from, gain);
}

void ChoiceQuiz::decreaseLife() {
    if (!getRelax() && !hearts.decreaseLife()) handOver();
}

} // namespace quorbix
