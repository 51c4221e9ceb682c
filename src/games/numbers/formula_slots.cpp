/*
 * Lays out the two number places, the sign and the result as one line, with an erase hint under
 * it. ask and fill are independent: a new formula leaves the places as they are, so the caller has
 * to fill them anew to clear them.
 */
#include "games/numbers/formula_slots.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr double lineTop = 52;
constexpr double lineHeight = 76;
constexpr ButtonStyle placeStyle{CardStyle::flat(theme::ink, 14), theme::white, 44};

constexpr Rect onLine(double x, double width) { return {x, lineTop, width, lineHeight}; }

} // namespace

FormulaSlots::FormulaSlots(Node& parent, Rect box)
    : Card{parent, "formula", box}, sign{add<Label>("operator", onLine(94, 44), "", TextStyle{40})},
      tfResult{add<Label>("tf_res", onLine(258, 92), "", TextStyle{60, theme::numbers.top})},
      btnErase{add<Button>("btnErase", face().bottomPart(52).centred({170, 32}), buttons::bare.sized(15),
                           "TAP TO ERASE", Icon{"backspace"})} {
    add<Label>("equals", onLine(214, 44), "=", TextStyle{40});
    for (const double x : {22, 138}) {
        places.push_back(&add<Button>("place", onLine(x, 72), placeStyle, ""));
        // Named by the size after the push, so the places count from 1.
        places.back()->nameCaption(numbered("tf_", places.size()));
    }
    fill({});
}

void FormulaSlots::ask(const Formula& formula) {
    sign.setText(symbolOf(formula.sign));
    tfResult.setNumber(formula.value());
    pop(tfResult);
}

// Rewrites both places each time: {4} gives 4 and ? with the erase hint, and {} gives two question
// marks without it.
void FormulaSlots::fill(const std::vector<int>& numbers) {
    for (std::size_t index = 0; index < places.size(); ++index)
        places[index]->setText(index < numbers.size() ? std::to_string(numbers[index]) : "?");
    btnErase.setVisible(numbers.size() == 1);
}

} // namespace quorbix
