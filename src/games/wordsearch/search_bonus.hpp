// The bonus that runs down while a board is searched.
#pragma once

#include "ui/button.hpp"

namespace quorbix {

/// "tf_limit": points still to be had, which fall by one at every tick.
class SearchBonus : public Pill {
public:
    struct Rules {
        int start;
        Millis period;
        int least = 0;
        Rect box = top_bar::clock;
    };

    SearchBonus(Node& parent, Rules bonusRules);

    int limit() const { return points; }
    void change(int by);
    void stop() { timer.stop(); }
    void restart();

private:
    Rules rules;
    int points = 0;
    Timer timer;
};

} // namespace quorbix
