// Whole seconds in a pill, counting down.
#pragma once

#include "ui/button.hpp"

namespace quorbix {

/// "01:14", or "02:01:14" when there are hours.
std::string convertToHHMMSS(Seconds time);

class Clock : public Pill {
public:
    /// 74 seconds read "74", "01:14", or "+74" where they are points still to be had.
    enum class Format { Plain, TimeText, Bonus };

    Clock(Node& parent, std::string name, Seconds start, Format format = Format::Plain, Rect box = top_bar::clock);

    Seconds time() const { return shown; }
    void set(Seconds time);
    void extend(Seconds by) { set(shown + by); }

    /// Called after each second has been counted.
    void onTick(Action handler) { ticked = std::move(handler); }
    /// Called after the tick that leaves no time; the clock has stopped by then.
    void onTimeUp(Action handler) { timeUp = std::move(handler); }

    /// The first tick comes a full second from now, also if the clock was running.
    void start() { timer.restart(); }
    void stop() { timer.stop(); }
    bool isRunning() const { return timer.isRunning(); }

private:
    void tick();

    Format textFormat;
    Seconds shown{};
    Timer timer;
    Action ticked;
    Action timeUp;
};

} // namespace quorbix
