// What the web services know of the numbers that scores are sent under.
#pragma once

#include <cstdint>

namespace quorbix {

inline constexpr int lastGameNumber = 117;

/// The overall total is sent as 100, and the challenge rewards as 200.
constexpr bool isGameNumber(std::int64_t number) { return number >= 1 && number <= lastGameNumber && number != 100; }

} // namespace quorbix
