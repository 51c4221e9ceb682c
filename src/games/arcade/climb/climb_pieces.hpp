// What hangs on the mountain: rocks to stand on, and prizes to catch.
#pragma once

#include "ui/shapes.hpp"

namespace quorbix {

/// Rocks and prizes are placed between these.
inline constexpr double gorgeLeft = 80;
inline constexpr double gorgeRight = 400;

/// A rock gets narrower from look to look, and from its third look on it may sway.
class ClimbRock : public Node {
public:
    ClimbRock(Node& parent, std::string name, Point topLeft);

    /// Moves to a place of chance above the other, where it begins to sway or else takes its next look.
    void placeAbove(const ClimbRock& highest);
    void stopSwaying() { stopTweens(); }

protected:
    void paint(Painter& painter) const override;
    Rect inkBounds() const override { return bounds(); }

private:
    void swayBy(double reach);

    std::size_t look = 0;
};

/// A picture in a bubble.
class ClimbPrize : public Card {
public:
    ClimbPrize(Node& parent, std::string name, Point centre, std::string_view emoji);

    /// Bursts, and calls `placeAnew` when that is over. False if it is bursting already.
    bool take(Millis time, Action placeAnew);

private:
    bool isTaken = false;
};

/// The sky, far peaks and the gorge's walls, as seen from so many units above the start.
void paintGorge(Painter& painter, Rect view, double height);

} // namespace quorbix
