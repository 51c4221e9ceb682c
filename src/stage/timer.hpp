// A handle on a timer that a node has started. Dropping it leaves the timer running; an empty one ignores every call.
#pragma once

#include "platform/time.hpp"

#include <functional>
#include <memory>

namespace quorbix {

using Action = std::function<void()>;

struct Job;

class Timer {
public:
    Timer() = default;
    explicit Timer(const std::shared_ptr<Job>& running) : job{running} {}

    void stop() const;
    /// Starts a repeating timer afresh, also after `stop`: the next tick comes one full period from now.
    void restart() const;
    /// A running timer starts afresh with the new period.
    void setPeriod(Millis period) const;
    bool isRunning() const;

private:
    std::weak_ptr<Job> job;
};

} // namespace quorbix
