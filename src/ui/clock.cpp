/*
 * Turns a repeating one-second timer into a countdown whose text is rewritten with each new time.
 */
#include "ui/clock.hpp"

#include <fmt/format.h>

namespace quorbix {

std::string convertToHHMMSS(Seconds time) {
    const std::chrono::hh_mm_ss parts{std::max(time, 0s)};
    const std::string hours = parts.hours() > 0h ? fmt::format("{:02}:", parts.hours().count()) : "";
    return fmt::format("{}{:02}:{:02}", hours, parts.minutes().count(), parts.seconds().count());
}

Clock::Clock(Node& parent, std::string name, Seconds start, Format format, Rect box)
    : Pill{parent, std::move(name), box, Icon{"timer"}}, textFormat{format}, timer{every(1s, [this] { tick(); })} {
    timer.stop();
    set(start);
}

void Clock::set(Seconds time) {
    shown = time;
    if (textFormat == Format::TimeText) return setText(convertToHHMMSS(shown));
    setText(fmt::format("{}{}", textFormat == Format::Bonus ? "+" : "", shown.count()));
}

void Clock::tick() {
    extend(-1s);
    if (ticked) ticked();
    // Read after `ticked` has run, so a handler that adds time at zero keeps the clock going.
    // Stopping before `timeUp` lets that handler start it again.
    if (shown > 0s) return;
    stop();
    if (timeUp) timeUp();
}

} // namespace quorbix
