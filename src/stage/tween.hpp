// What a tween moves, and how it gets there.
#pragma once

#include "platform/geometry.hpp"

#include <optional>

namespace quorbix {

enum class Ease { Linear, Out, In, InOut, OutBack, OutElastic };

/// Maps a share of the time to a share of the way; 0 and 1 map to themselves.
double eased(Ease ease, double share);

/// The properties that a tween is to reach. Those left out stay as they are.
struct Pose {
    std::optional<Point> position; ///< of the top left corner: both x and y
    std::optional<Point> centre;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> scale; ///< both scaleX and scaleY
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
};

} // namespace quorbix
