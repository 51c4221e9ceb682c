// A playing card with a letter or a digit on its face. Its look is "up", "down", "right" or "wrong".
#pragma once

#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

class SymbolCard : public Node {
public:
    enum class Face { Up, Down, Right, Wrong };

    SymbolCard(Node& parent, std::string name, Rect box, char shown);

    const std::string& symbol() const { return letter.text(); }
    bool isFaceDown() const { return face == Face::Down; }
    void turnTo(Face next);

private:
    Card& bc;
    Label& letter;
    Node& pattern;
    IconView& mark;
    Face face = Face::Up;
};

} // namespace quorbix
