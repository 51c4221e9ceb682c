/*
 * Paints clouds, sun, mountains and ripples from plain shapes sized by their arguments, and offers
 * the wrapping that lets a backdrop repeat.
 */
#include "games/arcade/scenery.hpp"

namespace quorbix::scenery {

void paintCloud(Painter& painter, Point centre, double width, Color color) {
    // Measures the parts in tenths of the width: a cloud 100 wide is a slab of 100 by 26 with
    // puffs of 40 and 30.
    const double unit = width / 10;
    painter.fillRect(Rect::around(centre, {width, 2.6 * unit}), theme::pillCorner, color);
    painter.fillRect(Rect::around(centre + Point{-1.4, -1.2} * unit, {4 * unit, 4 * unit}), theme::pillCorner, color);
    painter.fillRect(Rect::around(centre + Point{1.5, -0.8} * unit, {3 * unit, 3 * unit}), theme::pillCorner, color);
}

void paintSun(Painter& painter, Point centre, double radius, Color color) {
    const Rect disc = Rect::around(centre, {2 * radius, 2 * radius});
    // A negative inset grows the box, so a radius of 30 gets a halo of radius 40.
    painter.fillRect(disc.inset(-radius / 3), theme::pillCorner, color.faded(0.25));
    painter.fillRect(disc, theme::pillCorner, color);
}

void paintMountain(Painter& painter, Point peak, double foot, Color color) {
    const double height = foot - peak.y;
    // Points are given in multiples of the mountain's height, measured from the peak, so the cap
    // grows with the mountain.
    const auto at = [&](double across, double down) { return peak + Point{across, down} * height; };
    painter.fillPath(Path::polygon({peak, at(1, 1), at(-1, 1)}), color);
    painter.fillPath(Path::polygon({peak, at(0.2, 0.2), at(0.08, 0.16), at(0, 0.24), at(-0.09, 0.16), at(-0.2, 0.2)}),
                     color.lighter(0.7));
}

void paintRipples(Painter& painter, Rect water, int count) {
    // Steps of the golden ratio spread them without a pattern.
    constexpr double spread = 0.618;
    for (int i = 0; i < count; ++i) {
        // Rows are evenly spaced while x jumps by 0.618 of the width and wraps: 0, 0.618, then
        // 0.236.
        const Point place{water.x + water.width * std::fmod(i * spread, 1), water.y + water.height * (i + 0.5) / count};
        painter.fillRect(Rect::around(place, {26.0 + 10 * (i % 3), 4}), 2, theme::white.faded(0.25));
    }
}

double wrapped(double place, double period, double first) {
    // The result lies from `first` up to, but not including, `first + period`. Rounding down keeps
    // that true below `first` too: -100 with period 74 and first -74 becomes -26. The period must
    // be positive.
    return place - period * std::floor((place - first) / period);
}

Button& addHint(Node& parent, std::string name, Rect box, std::string text) {
    constexpr ButtonStyle strip{CardStyle::flat(theme::ink), theme::white, 17};
    return parent.add<Button>(std::move(name), box, strip, std::move(text));
}

} // namespace quorbix::scenery
