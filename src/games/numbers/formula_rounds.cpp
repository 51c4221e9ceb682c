/*
 * launchGame deals the first task once the countdown is over. From then on deal and answer take
 * turns by way of slide: deal has the derived class write a task, and answer settles it and deals
 * the next one when the old one has slid out. The loop ends in handOver, when the time or the
 * lives run out.
 */
#include "games/numbers/formula_rounds.hpp"

namespace quorbix {

namespace {
constexpr Seconds gameTime = 59s;
constexpr Score missCost = 5;
constexpr Millis slideTime = 200ms;
constexpr double entryX = -300;
constexpr double exitReach = 400;
} // namespace

FormulaRounds::FormulaRounds(Node& parent, AppShell& appShell, const Rules& gameRules, Rect taskBox,
                             std::string caption)
    : NumberClip{parent, appShell}, clock{add<Clock>("tf_counter", gameTime, Clock::Format::TimeText)},
      task{addTaskCard(taskBox, std::move(caption))}, rules{gameRules}, hearts{addHearts("h")},
      odpocet{add<AnswerMark>(Point{taskBox.centre().x, taskBox.bottom()}, "odpocet")} {
    addScorePill("tf_c");
    task.hide(); // or the countdown would read as the first task
    Card& place = add<Card>("place", taskBox, CardStyle::flat(theme::well));
    clock.onTimeUp([this] { handOver(); });
    const Action tick = [this] { playSound(Sound::Tick); };
    add<StartCountdown>(taskBox.centre(), rules.countdown, tick, [this, &place] {
        place.remove();
        launchGame();
    });
}

Label& FormulaRounds::addSlidingText(Card& holder, std::string name, Rect box, TextStyle style) {
    return *slidingTexts.emplace_back(&holder.add<Label>(std::move(name), box.moved({entryX, 0}), "", style));
}

Formula FormulaRounds::drawFormula(Formula::Sign sign) {
    // Both divisions drop the remainder. With firstSpread 5 and spreadPerTwo 3, seven right
    // answers give base 2 and spread 5 + 21 / 2 = 15, so operands run from 3 to 17.
    const int base = rightAnswers / 3;
    const int spread = rules.firstSpread + rightAnswers * rules.spreadPerTwo / 2;
    const OperandRange range{base + 1, base + spread};
    return Formula::draw(random(), sign, range, range).largerFirst();
}

void FormulaRounds::launchGame() {
    task.show();
    clock.start();
    deal();
    answersAreOpen = true; // the first task alone can be answered while it slides in
}

void FormulaRounds::deal() {
    for (Label* text : slidingTexts) text->setPosition({entryX, text->position().y});
    dealTask(Formula::plusOrMinus(random()));
    slide(0, [this] { answersAreOpen = true; });
}

void FormulaRounds::answer(bool isRight) {
    // Closes at the first answer, so a second press cannot count until the next task has slid in.
    if (!std::exchange(answersAreOpen, false)) return;

    const Point pointsPlace = odpocet.centre() + Point{90, 0};
    playSound(isRight ? rules.rightSound : rules.wrongSound);
    odpocet.flash(isRight);
    if (isRight) {
        ++rightAnswers;
        award(rules.rightPoints, pointsPlace);
    } else {
        const bool survives = hearts.decreaseLife();
        if (survives || rules.lastMissCosts) award(-missCost, pointsPlace);
        if (!survives) return handOver();
    }
    slide(isRight ? exitReach : -exitReach, [this] { deal(); });
}

// Only the last text carries the callback, so it runs once a slide. Without a sliding text it
// would not run at all and the game would stall, so a derived class has to add at least one.
void FormulaRounds::slide(double x, const Action& arrived) {
    for (Label* text : slidingTexts)
        text->tween({.x = x}, slideTime, Ease::Linear, text == slidingTexts.back() ? arrived : Action{});
}

} // namespace quorbix
