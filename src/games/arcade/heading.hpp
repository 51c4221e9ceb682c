// Directions on the screen: 0 degrees points right, and they grow clockwise.
#pragma once

#include "platform/geometry.hpp"

#include <numbers>

namespace quorbix {

inline double degreesOf(Point way) { return std::atan2(way.y, way.x) * 180 / std::numbers::pi; }

/// A step of one unit.
inline Point headingOf(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace quorbix
