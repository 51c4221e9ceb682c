// A copy of a crushed tile that is thrown up and falls off the board.
#pragma once

#include "stage/node.hpp"

namespace quorbix {

/// A throw, in the units of the debris' parent and per frame.
struct DebrisThrow {
    double leastRise;
    double mostRise;
    double sideways;
    double gravity;
    double floor; ///< the debris is removed once it has fallen past this
    double spin = 0;
    double fading = 0;
};

void explode(Node& debris, const DebrisThrow& toss);

} // namespace quorbix
