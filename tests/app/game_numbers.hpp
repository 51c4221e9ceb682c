// For suites that run once for each game that can be played.
#pragma once

#include "app/all_games.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace quorbix {

inline std::vector<int> gameNumbers() {
    std::vector<int> numbers;
    for (const auto& [game, clip] : allGames().clips) numbers.push_back(numberOf(game));
    return numbers;
}

inline std::string caseName(const testing::TestParamInfo<int>& each) { return fmt::format("g{}", each.param); }

} // namespace quorbix
