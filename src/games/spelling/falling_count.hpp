// "tf_count": what an answer is worth, falling by one at every tick.
#pragma once

#include "ui/button.hpp"

namespace quorbix {

class FallingCount : public Pill {
public:
    FallingCount(Node& parent, Rect box, int start, Millis period, Action runOut);

    int value() const { return count; }
    void set(int value);
    /// Back to the start, with the first tick a full period from now.
    void restart();

private:
    int full;
    int count = 0;
    Timer ticks;
};

} // namespace quorbix
