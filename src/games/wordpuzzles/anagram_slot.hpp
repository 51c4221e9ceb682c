// A numbered line for one answer of ANAGRAMS, with what it is still worth.
#pragma once

#include "shell/game.hpp"
#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

/// Its look is its state, in lower case.
class AnagramSlot : public Card {
public:
    enum class State { Waiting, Active, Rejected, Found };

    struct Terms {
        int number;
        int letters;
        Score points;
        bool showsPoints;
    };

    AnagramSlot(Node& parent, Rect box, Terms slotTerms);

    void setState(State state);
    void setText(std::string text);
    Score points() const { return worth; }
    void setPoints(Score points);

private:
    const Terms terms;
    Label& num;
    Node& blanks;
    Label& tf;
    Label& value;
    IconView& ring;
    /// Shrinks with the worth, which is the round's only clock.
    Card& fuse;
    Score worth = 0;
};

} // namespace quorbix
