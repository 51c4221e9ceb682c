// Points, boxes and transforms, in stage units.
#pragma once

#include <algorithm>
#include <cmath>

namespace quorbix {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// The left and top edges belong to the box, the right and bottom ones do not, so a point on the
// border of two adjoining boxes lies in one of them. A width or height of zero or less is allowed
// and makes the box empty.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Boxes that merely touch do not overlap, since their intersection has a side of 0.
    constexpr bool overlaps(Rect other) const { return !intersected(other).isEmpty(); }

    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    /// Negative amounts grow the box.
    constexpr Rect inset(double dx, double dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    constexpr Rect inset(double by) const { return inset(by, by); }
    // An inner size larger than this box sticks out equally on both sides.
    constexpr Rect centred(Size inner) const { return around(centre(), inner); }

    /// Strips along one edge.
    constexpr Rect topPart(double h) const { return {x, y, width, h}; }
    // The strip is not cut to the box: a height above the box's own reaches past its top edge.
    constexpr Rect bottomPart(double h) const { return {x, bottom() - h, width, h}; }
    constexpr Rect leftPart(double w) const { return {x, y, w, height}; }
    constexpr Rect rightPart(double w) const { return {right() - w, y, w, height}; }

    // Nothing is clamped when the boxes lie apart: {0, 0, 10, 10} with {20, 0, 10, 10} gives x 20
    // and width -10. Ask isEmpty before using the result.
    constexpr Rect intersected(Rect other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }

    /// The smallest box that holds both; an empty box adds nothing.
    constexpr Rect united(Rect other) const {
        // Without these two checks a default box would stretch the result to the point (0, 0).
        if (isEmpty()) return other;
        if (other.isEmpty()) return *this;
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// The whole portrait stage, which the host scales to its window.
inline constexpr Rect stageBox{0, 0, 400, 720};

/// Maps (x, y) to (xx x + xy y + dx, yx x + yy y + dy).
struct Transform {
    // The defaults leave every point where it is.
    double xx = 1, yx = 0, xy = 0, yy = 1, dx = 0, dy = 0;

    constexpr Point apply(Point p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }

    /// The upright box around the transformed one.
    constexpr Rect apply(Rect r) const {
        // All four corners are needed, since a turn or a mirroring can make a different one the
        // outermost. A quarter turn with xx 0, yx 1, xy -1, yy 0 takes {0, 0, 10, 4} to {-4, 0, 4,
        // 10}.
        const Point a = apply(r.origin());
        const Point b = apply(Point{r.right(), r.y});
        const Point c = apply(Point{r.x, r.bottom()});
        const Point d = apply(Point{r.right(), r.bottom()});
        const double left = std::min({a.x, b.x, c.x, d.x});
        const double top = std::min({a.y, b.y, c.y, d.y});
        return {left, top, std::max({a.x, b.x, c.x, d.x}) - left, std::max({a.y, b.y, c.y, d.y}) - top};
    }

    // The factor by which areas grow; below 0 when the transform mirrors.
    constexpr double determinant() const { return xx * yy - xy * yx; }
    /// A flat transform squeezes everything to a line, and has no inverse.
    constexpr bool isFlat() const { return determinant() < 1e-6 && determinant() > -1e-6; }

    // Divides by the determinant, so rule out isFlat first. The last two terms undo the shift: for
    // a doubling with dx 10 the determinant is 4 and the new dx is -2 * 10 / 4 = -5, which takes
    // 2x + 10 back to x.
    constexpr Transform inverse() const {
        const double d = determinant();
        return {yy / d, -yx / d, -xy / d, xx / d, (xy * dy - yy * dx) / d, (yx * dx - xx * dy) / d};
    }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        // The inner shift passes through the whole outer transform. With an outer doubling that
        // has dx 3 and an inner dx of 5 the result is 2 * 5 + 3 = 13; the other way round it would
        // be 8, so the order of the operands matters.
        const Point shift = outer.apply(Point{inner.dx, inner.dy});
        return {outer.xx * inner.xx + outer.xy * inner.yx,
                outer.yx * inner.xx + outer.yy * inner.yx,
                outer.xx * inner.xy + outer.xy * inner.yy,
                outer.yx * inner.xy + outer.yy * inner.yy,
                shift.x,
                shift.y};
    }
};

} // namespace quorbix
