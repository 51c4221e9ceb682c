/*
 * Deals three formulas with the same sign, shows the value of the first as the result and asks
 * which card gives it. The shared rounds call dealTask for each task and are told through answer
 * whether the pressed card was right.
 */
#include "games/numbers/find_formula.hpp"

#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr FormulaRounds::Rules findFormulaRules{
    .countdown = {{0ms, 675ms, 1350ms}, 2s},
    .rightPoints = 15,
    .rightSound = Sound::SuccessSound,
    .wrongSound = Sound::combo,
    .lastMissCosts = true,
    .firstSpread = 10,
    .spreadPerTwo = 1,
};

constexpr Rect taskBox = band(108, 204);
constexpr Rect cardsBox = band(352, 348);

} // namespace

FindFormula::FindFormula(Node& parent, AppShell& appShell)
    : FormulaRounds{parent, appShell, findFormulaRules, taskBox, "Which formula gives"},
      tfResult{addSlidingText(task, "tf_vzorec", {0, 36, taskBox.width, 104}, {80, colors().top})},
      places{columnOf(std::ssize(cards), cardsBox)} {
    task.add<Label>("op", task.bounds().bottomPart(80).topPart(54), "=", TextStyle{40, theme::mutedInk});
    for (std::size_t index = 0; index < cards.size(); ++index) {
        auto& card = add<Card>(numbered("mc", index + 1), places[index]);
        card.clipChildren(theme::cardCorner);
        // Compares values and not cards, so any card with the same result is right: for 8, both 6
        // + 2 and 5 + 3.
        card.onPress([this, index] { answer(cards[index].value == cards.front().value); });
        cards[index] = {&card, &addSlidingText(card, "tf_res", card.face(), {44})};
    }
    addExit().onPress([this] { handOver(); });
}

void FindFormula::dealTask(Formula::Sign sign) {
    // The places are shuffled and not the cards, so the first card can always hold the result
    // without always standing in the same place.
    random().shuffle(places);
    auto place = places.begin();
    for (auto& [card, text, value] : cards) {
        const Formula formula = drawFormula(sign);
        value = formula.value();
        text->setText(formula.text());
        card->setBox(*place++);
    }
    tfResult.setNumber(cards.front().value);
}

} // namespace quorbix
