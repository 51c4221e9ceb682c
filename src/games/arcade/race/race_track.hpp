// The race's scene: an endless causeway over the sea, and the car on it.
#pragma once

#include "ui/shapes.hpp"

namespace quorbix {

class RaceTrack : public Node {
public:
    static constexpr double startLineY = 540;

    RaceTrack(Node& parent, double roadWidth, Color seaColor);

    /// Whether the box lies on the road, be it only in part.
    bool holds(Rect box) const { return box.right() > road.box().x && box.x < road.box().right(); }
    /// Moves the scene from where it stood at the start.
    void scrollTo(Point shift);

protected:
    void paint(Painter& painter) const override;
    Rect inkBounds() const override { return bounds(); }

private:
    Color sea;
    Point scrolled;
    Drawing& road;
    Node& startMc;
};

/// Seen from above. Unturned, it points right.
class RaceCar : public Node {
public:
    RaceCar(Node& parent, Point centre);

    Rect hitBox() const { return Rect::around(centre(), {16, 16}); }
    void releaseBrakes() { lights.hide(); }

protected:
    void paint(Painter& painter) const override;
    Rect inkBounds() const override { return bounds(); }

private:
    Node& lights;
};

} // namespace quorbix
