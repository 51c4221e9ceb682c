/*
 * Builds outlines as lists of steps. The static makers start from an empty path and chain the step
 * methods, each of which appends one step and returns the same path. Because lineTo records a move
 * when the outline is still empty, points can be fed to it in a loop without treating the first
 * one apart.
 */
#include "platform/path.hpp"

#include <numbers>

namespace quorbix {

Path Path::through(std::span<const Point> points) {
    Path path;
    for (const Point point : points) path.lineTo(point);
    return path;
}

Path Path::line(Point from, Point to) { return Path{}.moveTo(from).lineTo(to); }

Path Path::polygon(std::initializer_list<Point> corners) { return through({corners.begin(), corners.size()}).close(); }

Path Path::ellipse(Rect box) {
    // How far the handles of a cubic curve reach when it stands for a quarter circle.
    constexpr double reach = 0.5523;
    const Point c = box.centre();
    const double hx = reach * box.width / 2;
    const double hy = reach * box.height / 2;
    return Path{}
        .moveTo({c.x, box.y})
        .curveTo({c.x + hx, box.y}, {box.right(), c.y - hy}, {box.right(), c.y})
        .curveTo({box.right(), c.y + hy}, {c.x + hx, box.bottom()}, {c.x, box.bottom()})
        .curveTo({c.x - hx, box.bottom()}, {box.x, c.y + hy}, {box.x, c.y})
        .curveTo({box.x, c.y - hy}, {c.x - hx, box.y}, {c.x, box.y})
        .close();
}

// Tips and notches alternate, pi / points apart, clockwise from the top middle. Five points make
// ten corners, 36 degrees apart; with an innerShare of 0.5 the tips reach 0.5 of the box's size
// from its centre and the notches 0.25.
Path Path::star(Rect box, int points, double innerShare) {
    Path path;
    for (int corner = 0; corner < 2 * points; ++corner) {
        const double angle = std::numbers::pi * corner / points;
        const double reach = corner % 2 == 0 ? 0.5 : innerShare / 2;
        path.lineTo(box.centre() + Point{std::sin(angle) * box.width, -std::cos(angle) * box.height} * reach);
    }
    return path.close();
}

Path& Path::moveTo(Point to) {
    outline.push_back({Verb::Move, to, {}, {}});
    return *this;
}

Path& Path::lineTo(Point to) {
    outline.push_back({outline.empty() ? Verb::Move : Verb::Line, to, {}, {}});
    return *this;
}

// Unlike lineTo, this never becomes a move, so a step that sets the starting point must come
// first.
Path& Path::curveTo(Point control1, Point control2, Point to) {
    outline.push_back({Verb::Curve, to, control1, control2});
    return *this;
}

Path& Path::close() {
    outline.push_back({Verb::Close, {}, {}, {}});
    return *this;
}

} // namespace quorbix
