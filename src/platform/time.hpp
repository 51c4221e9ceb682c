// The units that time is told in.
#pragma once

#include <chrono>

namespace quorbix {

using namespace std::chrono_literals;

using Millis = std::chrono::milliseconds;
using Seconds = std::chrono::seconds;
using Date = std::chrono::sys_days;

/// The display runs at 40 frames a second.
inline constexpr Millis frameTime = 25ms;

} // namespace quorbix
