// One round of MATH TEST on screen: four equations, each with a box to tick.
#pragma once

#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

/// Its look is "ticked" or "unticked", and that of its mark, "bonus", is "right" or "wrong".
class EquationCard : public Card {
public:
    /// Deals its equation, whose numbers grow with the round.
    EquationCard(Node& parent, std::string name, Rect box, int round);

    void toggle() { setTicked(!isTicked); }
    /// Shows the mark. True if the card is ticked and true, or unticked and false.
    bool judge();

private:
    void setTicked(bool on);

    IconView& check;
    bool isTrue;
    bool isTicked = false;
};

class TestSheet : public Node {
public:
    static constexpr int total = 4;

    /// The cards are "b1" to "b4". `onToggle` is called after each press on one.
    TestSheet(Node& parent, Rect box, int round, const Action& onToggle);

    EquationCard& card(int index) const { return *cards.at(index); }

private:
    std::vector<EquationCard*> cards;
};

} // namespace quorbix
