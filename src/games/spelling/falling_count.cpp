/*
 * Counts a number on a pill down by one each period and calls back at zero, leaving restarts and
 * what zero means to its owner.
 */
#include "games/spelling/falling_count.hpp"

namespace quorbix {

FallingCount::FallingCount(Node& parent, Rect box, int start, Millis period, Action runOut)
    : Pill{parent, "tf_count", box, Icon{"hourglass_bottom"}}, full{start} {
    ticks = every(period, [this, runOut = std::move(runOut)] {
        set(count - 1);
        // Tested on a tick alone, so setting the count to zero by hand does not call back.
        if (count == 0) runOut();
    });
    // The count stands still until the first restart(), so an owner can show it before play
    // begins.
    ticks.stop();
    set(full);
}

void FallingCount::set(int value) {
    count = value;
    setNumber(count);
}

void FallingCount::restart() {
    set(full);
    ticks.restart();
}

} // namespace quorbix
