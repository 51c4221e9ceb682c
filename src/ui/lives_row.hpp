// Lives as a row of hearts. A lost one leaves its outline, and the last one looks broken.
#pragma once

#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

class LivesRow : public Node {
public:
    /// The hearts are named "l0", "l1" and so on, or from `firstNumber`.
    LivesRow(Node& parent, int hearts, Rect box = top_bar::lives, int firstNumber = 0);

    int lives() const { return count; }
    /// Lives beyond the hearts show as "+2".
    void setLives(int lives);
    /// True while a life is left.
    bool decreaseLife();
    /// For the games whose last heart looks like the others.
    void dropWarning() { setWarning(false); }
    void setWarning(bool on);
    /// For a game that animates one; they count from 0.
    Node& heart(int index) const { return *icons.at(index); }

private:
    Label& extraLives;
    std::vector<IconView*> icons;
    int count = 0;
    bool warns = true;
};

} // namespace quorbix
