/*
 * Shows a formula above a result and asks whether they agree. dealTask sets the texts and the
 * truth of the task, and the two buttons compare their own claim with that truth when pressed. The
 * rounds, the clock and the handling of answers come from the base class, which is given its rules
 * here.
 */
#include "games/numbers/true_or_false.hpp"

#include "ui/layout.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr FormulaRounds::Rules trueOrFalseRules{
    .countdown = {{0ms, 600ms, 1225ms}, 1850ms},
    .rightPoints = 10,
    .rightSound = Sound::Ding,
    .wrongSound = Sound::wrong,
    .lastMissCosts = false,
    .firstSpread = 6,
    .spreadPerTwo = 3,
};

constexpr Rect taskBox = band(108, 340);
constexpr Rect buttonsBox = band(492, 208);

} // namespace

TrueOrFalse::TrueOrFalse(Node& parent, AppShell& appShell)
    : FormulaRounds{parent, appShell, trueOrFalseRules, taskBox, "Is this right?"},
      tfFormula{addSlidingText(task, "tf_vzorec", {0, 60, taskBox.width, 90}, {66})},
      op{addSlidingText(task, "op", {0, 144, taskBox.width, 60}, {48, theme::mutedInk})},
      tfResult{addSlidingText(task, "tf_res", {0, 200, taskBox.width, 104}, {80, colors().top})} {
    op.setText("=");
    addAnswerButtons();
    addExit().onPress([this] {
        playSound(Sound::clickSound);
        handOver();
    });
    // Called once by hand, as the text would otherwise wait for the first tick.
    showClock();
    clock.onTick([this] {
        showClock();
        warnOfEnd(clock, Sound::Tick);
    });
}

void TrueOrFalse::addAnswerButtons() {
    const std::vector<Rect> places = rowOf(2, buttonsBox);
    for (const bool saysTrue : {true, false}) {
        auto& button = add<Card>(saysTrue ? "btnCorrect" : "btnFalse", places[saysTrue ? 0 : 1],
                                 CardStyle::raised(saysTrue ? theme::greenTile : theme::pinkTile));
        button.add<Picture>("hands", button.face().topPart(160).centred({70, 70}), saysTrue ? "👍" : "👎");
        button.add<Label>("label", button.face().bottomPart(100), saysTrue ? "TRUE" : "FALSE", TextStyle{28});
        // The button's claim is fixed in the capture, but isTrue is read at the press, so the same
        // two buttons serve every task.
        button.onPress([this, saysTrue] { answer(saysTrue == isTrue); });
    }
}

void TrueOrFalse::dealTask(Formula::Sign sign) {
    Formula shown = drawFormula(sign);
    // Taken before the operands are moved, because this is the number shown whether or not the
    // formula still gives it.
    const int result = shown.value();
    if (random().chance(0.5)) {
        for (int* operand : {&shown.n1, &shown.n2}) *operand += random().between(-1, 2);
        shown = shown.largerFirst();
    }
    // Compares again instead of trusting the coin: 7 + 3 moved by 1 and -1 becomes 8 + 2, which
    // still gives 10 and must count as true.
    isTrue = shown.value() == result; // the two moves may cancel out
    tfFormula.setText(shown.text());
    tfResult.setNumber(result);
}

// Pads to two digits, so 9 seconds read 09.
void TrueOrFalse::showClock() { clock.setText(fmt::format("{:02}", clock.time().count())); }

} // namespace quorbix
