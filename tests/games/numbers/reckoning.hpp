// Works out what the number games write on the screen, as a player would.
#pragma once

#include "support/player.hpp"

#include <gmock/gmock.h>
#include <sstream>

namespace quorbix {

/// Read from "7", "+7", "7 - 4", "7 - 4 =" or "7 - 4 = 3".
struct Reckoning {
    explicit Reckoning(const std::string& text) {
        char equals = 0;
        std::istringstream{text} >> first >> sign >> second >> equals >> stated;
    }

    int value() const { return sign == '-' ? first - second : first + second; }
    bool isTrue() const { return value() == stated; }

    int first = 0;
    char sign = '+';
    int second = 0;
    int stated = 0;
};

inline int valueOf(const NodeView& node) { return Reckoning{node.text}.value(); }

/// Throws if there is none, which fails the test.
inline NodeView firstThat(const std::vector<NodeView>& nodes, auto suits) {
    const auto found = std::ranges::find_if(nodes, suits);
    if (found == nodes.end()) throw std::runtime_error{"no node suits"};
    return *found;
}

/// Two different nodes whose values suit. Throws if there are none.
inline std::array<NodeView, 2> pairThat(const std::vector<NodeView>& nodes, auto suit) {
    for (const NodeView& first : nodes) {
        for (const NodeView& second : nodes) {
            if (&first != &second && suit(valueOf(first), valueOf(second))) return {first, second};
        }
    }
    throw std::runtime_error{"no pair suits"};
}

inline void tapAll(Player& player, const auto& nodes) {
    for (const NodeView& node : nodes) player.tap(node);
}

/// The round ends just when this time has passed.
inline void expectEndAfter(Player& player, Millis time, std::int64_t score) {
    player.wait(time - 1ms);
    EXPECT_NE(player.state(), "over");
    player.wait(1ms);
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), score);
}

} // namespace quorbix
