// One balloon: a colour with its emblem, or a golden one that shows its bonus.
#pragma once

#include "stage/node.hpp"

namespace quorbix {

class Balloon : public Node {
public:
    static constexpr int colorCount = 3;

    /// `type` runs from 1 to `colorCount`.
    Balloon(Node& parent, Rect box, int type);

    Color color() const { return skin; }
    /// 0 for a coloured balloon.
    int bonus() const { return bonusPoints; }
    void turnIntoBonus(int points);

protected:
    void paint(Painter& painter) const override;
    void draw(Painter& painter) const;
    Rect inkBounds() const override { return bounds(); }

private:
    Rect body() const;

    Color skin;
    Icon emblem;
    int bonusPoints = 0;
};

} // namespace quorbix
