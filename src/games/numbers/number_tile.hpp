// A tile of the number boards: it has a number, one of four colours or both, and wears a ring while it is chosen.
#pragma once

#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

/// Its look is the name of its colour, or "plain".
class NumberTile : public Node {
public:
    static constexpr int colorCount = 4;
    static constexpr int noColor = 0;

    /// Colours count from 1. Each has a symbol, which moves to the corner to make way for a number.
    NumberTile(Node& parent, std::string name, Rect box, int tileColor = noColor);

    int color() const { return colorNumber; }
    void setColor(int next);

    int number() const { return value; }
    void setNumber(int next) { setNumber(next, std::to_string(next), color() == noColor ? theme::white : theme::ink); }
    void setNumber(int next, std::string text, Color ink);

    bool isChosen() const { return chosen; }
    void setChosen(bool on);
    /// The ring's node is called "ring" until it is named.
    void nameRing(std::string name) { ring.setName(std::move(name)); }

    /// Turns the symbol there and back, for a press that does nothing.
    void wiggle();

private:
    Card& ring;
    Card& face;
    IconView& symbol;
    Label& tfLetter;
    int colorNumber = noColor;
    int value = 0;
    bool chosen = false;
};

} // namespace quorbix
