/*
 * Runs each question from its draw to the Next button. A right answer closes the question after a
 * pause, running out of time closes it at once, and a wrong answer leaves it open at the cost of
 * points and a heart. Both ways of closing meet in closeQuestion, which stops the clock, offers
 * Next and, on the last question, pays for the hearts left.
 */
#include "games/common/step_quiz.hpp"

#include "ui/layout.hpp"

namespace quorbix {

namespace {
constexpr int lives = 5;
constexpr Score rightPoints = 20;
constexpr Score wrongCost = 5;
constexpr Score heartPoints = 20;

constexpr double heartRise = 200;
constexpr Millis heartRiseTime = 500ms;

constexpr Rect optionsArea = band(334, 284);
constexpr double optionGap = 30;
constexpr Rect nextBox = band(642, 62);
constexpr Point bonusPlace{338, 116};
} // namespace

StepQuiz::StepQuiz(Node& parent, AppShell& appShell, const StepQuizRules& quizRules)
    : ChoiceQuiz{parent,
                 appShell,
                 {.maxLevels = quizRules.maxLevels,
                  .hearts = lives,
                  .intro = 1500ms,
                  .clockFormat = Clock::Format::TimeText,
                  .layout = {quizRules.optionTextSize, optionsArea, quizRules.questionTextSize, optionGap},
                  .colors = quizRules.colors,
                  .ornaments = quizRules.ornaments}},
      rules{quizRules}, rows{library().table(rules.table), random()} {
    clock.onTimeUp([this] { timeOut(); });
}

Question StepQuiz::questionOf(const Row& row) { return Question::inCapitals(row, random()); }

Question StepQuiz::nextQuestion() {
    // The row is kept because questionClosed is given it once the question ends.
    asked = rows.draw();
    return questionOf(asked);
}

void StepQuiz::questionShown() {
    tick.hide();
    clock.set(rules.clock);
    hearts.setWarning(!rules.lostHeartRises && hearts.lives() == 1);
    // What follows only makes room for a caption, so the question label keeps its usual box
    // without one.
    if (rules.caption.empty()) return;

    Card& card = question->questionCard();
    const Rect room = card.bounds().inset(18, 30);
    card.add<Label>("caption", room.topPart(34), std::string{rules.caption}, TextStyle{16, theme::mutedInk});
    question->questionLabel().setBox(room.bottomPart(88));
}

void StepQuiz::answeredRight(OptionCard& option) {
    // A count of 12 left on the clock makes the answer worth 20 + 12 = 32.
    award(rightPoints + clock.time().count());
    for (OptionCard* other : question->options()) {
        if (other != &option) other->setAlpha(dimmedAlpha);
    }
    playSound(Sound::ComboSound, 2);
    after(rightPause, [this] { closeQuestion(); });
}

void StepQuiz::answeredWrong(OptionCard& option) {
    option.setAlpha(dimmedAlpha);
    playSound(Sound::wrong);
    award(-wrongCost);
    loseHeart();
}

void StepQuiz::timeOut() {
    // After a right answer closeQuestion waits for rightPause before it stops the clock, so the
    // time can run out on a question that is already answered.
    if (isAnswered()) return;
    question->setTouchable(false);
    closeQuestion();
    question
        ->add<Pill>("timeUp", Rect::around(QuestionView::markPlace, {140, 32}), Icon{"timer_off"},
                    ButtonStyle{CardStyle::flat(theme::wrong, theme::pillCorner), theme::white, 15})
        .setText("TIME'S UP");
    // The hearts of the last question have been paid by now, this one included.
    award(-rules.timeOutCost);
    loseHeart();
}

void StepQuiz::closeQuestion() {
    clock.stop();
    addNextButton();
    // Next is added before this point, but the hearts are paid without waiting for it to be
    // pressed.
    if (isLastQuestion()) payHearts();
    questionClosed(asked);
}

void StepQuiz::addNextButton() {
    auto& btnNext = add<Button>("btnNext", nextBox, buttons::primary, "NEXT", Icon{"arrow_forward"});
    if (isLastQuestion()) {
        btnNext.setText(endsOnMenu() ? "MENU" : "FINISH");
        btnNext.setIcon({endsOnMenu() ? "home" : "flag"});
    }
    btnNext.onPress([this, &btnNext] {
        // The button belongs to the quiz and not to the question, so it has to be removed by
        // itself.
        btnNext.remove();
        showNext();
    });
}

void StepQuiz::payHearts() {
    // Three hearts left bring 3 * 20 = 60 points.
    award(heartPoints * hearts.lives(), bonusPlace);
    // The score's place is converted into the coordinates of the hearts row, since that is where
    // the hearts move.
    const Point scorePill = hearts.pointFrom(*this, top_bar::score.centre());
    for (int i = 0; i < hearts.lives(); ++i) {
        Node& heart = hearts.heart(i);
        heart.tween({.centre = scorePill}, rules.heartFlight, Ease::Linear, [&heart] { heart.hide(); });
    }
}

// The life is taken in every mode, but the rising heart is left out when relaxed, when the rules
// don't ask for it and when no lives remain.
void StepQuiz::loseHeart() {
    decreaseLife();
    if (getRelax() || !rules.lostHeartRises || hearts.lives() == 0) return;
    // The count has already dropped, so it is now the index of the heart just lost: going from 5
    // lives to 4 picks heart 4, the fifth one counting from 0.
    Node& lost = hearts.heart(hearts.lives());
    // Any tween still running on the heart is stopped and the heart is shown again, so that its
    // rise can be seen.
    lost.stopTweens();
    lost.show();
    lost.tween({.y = lost.box().y - heartRise}, heartRiseTime, Ease::Linear);
}

void StepQuiz::finish() {
    // The same test picks the label of the last button, so MENU and FINISH match where the press
    // leads.
    if (endsOnMenu()) return leaveToMenu();
    handOver();
}

} // namespace quorbix
