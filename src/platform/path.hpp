// An outline made of straight and curved steps.
#pragma once

#include "platform/geometry.hpp"

#include <span>
#include <vector>

namespace quorbix {

class Path {
public:
    enum class Verb { Move, Line, Curve, Close };

    // Only curveTo fills in the control points. A Close step carries no position: its three points
    // stay at (0, 0).
    struct Step {
        Verb verb;
        Point to;
        Point control1;
        Point control2;
    };

    static Path through(std::span<const Point> points);
    static Path line(Point from, Point to);
    static Path polygon(std::initializer_list<Point> corners);
    static Path ellipse(Rect box);
    static Path star(Rect box, int points = 5, double innerShare = 0.5);

    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& curveTo(Point control1, Point control2, Point to);
    Path& close();

    // The reference ends with the path, and appending a step may move the elements, so keep no
    // pointers to them across such a call.
    const std::vector<Step>& steps() const { return outline; }

private:
    std::vector<Step> outline;
};

} // namespace quorbix
