/*
 * Deals a sheet of equation cards, about half of them true, which the player ticks or leaves
 * blank. Each card settles its truth when it is built and keeps it apart from the tick, so
 * toggling changes only the latter. The sheet passes presses on through a callback, and judging is
 * left to its user, who reaches the cards by index.
 */
#include "games/numbers/test_sheet.hpp"

#include "games/numbers/formula.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr double sideRoom = 68;
constexpr double verdictHeight = 22;
constexpr Size markSize{40, 40};

// Prints the formula with its true value or with one that is 1 to 3 off. The errors leave out 0,
// so an equation meant to be false cannot come out true: 7 + 5 with an error of -2 reads 7 + 5 =
// 10.
std::string drawEquation(Random& random, int round, bool isTrue) {
    constexpr std::array errors{-3, -2, -1, 1, 2, 3};
    constexpr OperandRange first{2, 10};
    // Only the second range grows: 2 to 10 in round 1, 2 to 14 in round 5.
    const OperandRange second{first.low, first.high + round - 1};
    const Formula formula = Formula::draw(random, Formula::plusOrMinus(random), first, second);
    return fmt::format("{} = {}", formula.text(), formula.value() + (isTrue ? 0 : random.pick(errors)));
}

} // namespace

EquationCard::EquationCard(Node& parent, std::string name, Rect box, int round)
    : Card{parent, std::move(name), box}, check{add<IconView>("check", face().leftPart(sideRoom).centred(markSize),
                                                              Icon{}, theme::ink)},
      isTrue{random().chance(0.5)} {
    add<Label>("tf_word", face().inset(sideRoom, 4), drawEquation(random(), round, isTrue), TextStyle{34});
    // Draws the empty box and the white card, which the default of the flag alone would not do.
    setTicked(false);
}

void EquationCard::setTicked(bool on) {
    isTicked = on;
    setLook(on ? "ticked" : "unticked");
    setCardStyle(CardStyle::raised(on ? theme::blueTile : theme::white));
    check.setIcon({on ? "check_box" : "check_box_outline_blank"});
    check.setColor(on ? theme::ink : theme::mutedInk);
}

bool EquationCard::judge() {
    // Leaving a false equation blank counts as right, just as ticking a true one does.
    const bool isRight = isTicked == isTrue;
    // Each call adds a new mark and verdict, so a card should be judged once.
    auto& bonus = add<Card>("bonus", face().rightPart(sideRoom).centred(markSize),
                            CardStyle::flat(isRight ? theme::right : theme::wrong, theme::pillCorner));
    bonus.add<IconView>("sign", bonus.bounds().inset(7), Icon{isRight ? "check" : "close"}, theme::white);
    bonus.setLook(isRight ? "right" : "wrong");
    // The mark judges the player's choice, so the truth of the equation is told apart from it.
    add<Label>("verdict", face().inset(4).bottomPart(verdictHeight), isTrue ? "TRUE" : "FALSE", TextStyle{15});
    popIn(bonus);
    if (!isRight) shake(*this);
    return isRight;
}

TestSheet::TestSheet(Node& parent, Rect box, int round, const Action& onToggle) : Node{parent, "sheet", box} {
    for (const Rect place : columnOf(total, bounds())) {
        auto& dealt = add<EquationCard>(numbered("b", cards.size() + 1), place, round);
        // Takes its own copy of the callback, as the parameter is a reference that may not outlive
        // the constructor. The card is toggled first, so the callback sees the new state.
        dealt.onPress([&dealt, onToggle] {
            dealt.toggle();
            onToggle();
        });
        cards.push_back(&dealt);
    }
}

} // namespace quorbix
