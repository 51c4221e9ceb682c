// Turns the time that really passes into the time that the app is given.
#pragma once

#include "platform/time.hpp"

#include <algorithm>
#include <optional>

namespace quorbix {

using WallClock = std::chrono::steady_clock;

class Pacer {
public:
    static constexpr Millis maxCatchUp = 250ms;

    explicit Pacer(WallClock::time_point start) : given{start} {}

    /// The time since the last call. A sleep that was planned counts in full, a stall beyond it by `maxCatchUp` at
    /// most.
    Millis take(WallClock::time_point now, std::optional<Millis> plannedSleep) {
        const auto passed = std::chrono::floor<Millis>(now - given);
        given += passed;
        return plannedSleep ? std::min(passed, *plannedSleep + maxCatchUp) : passed;
    }

    /// When the app's clock will have moved on by that much.
    WallClock::time_point after(Millis appTime) const { return given + appTime; }

private:
    WallClock::time_point given;
};

} // namespace quorbix
