// What only some nodes have, and only the stage's own files see.
#pragma once

#include "stage/node.hpp"
#include "stage/scheduler.hpp"

#include <array>

namespace quorbix {

// Held both by the node's `Activity` and by the step function that moves the node, so a later
// tween can clear a target here and the step stops moving that property.
struct RunningTween {
    // One slot for each entry of `Property` in tween.cpp, in the same order.
    static constexpr std::size_t propertyCount = 8;
    using Targets = std::array<std::optional<double>, propertyCount>;

    Targets to;
    Timer timer;
};

struct Node::Handlers {
    Action press;
    Action release;
    Action enter;
    Action leave;
    std::function<void(const Touch&)> drag;
    std::function<void(const Touch&)> screenTouch;
    std::function<void(double)> wheel;
    std::function<void(Key)> key;
    std::function<void(std::string_view)> text;
};

struct Node::Activity {
    std::vector<std::shared_ptr<Job>> jobs;
    std::vector<std::shared_ptr<RunningTween>> tweens;
    std::vector<Web::Ticket> requests;

    Timer start(const std::shared_ptr<Job>& job);
};

} // namespace quorbix
