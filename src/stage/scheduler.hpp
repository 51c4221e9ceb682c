// The one virtual clock. Jobs fall due at their exact deadlines, ties in order of creation.
#pragma once

#include "stage/timer.hpp"

#include <map>
#include <optional>
#include <vector>

namespace quorbix {

class Scheduler;

/// A timer or an animation. The node that started it keeps it alive.
struct Job {
    Scheduler& scheduler;
    std::uint64_t serial;
    Millis period;
    int count; ///< of ticks; 0 for no end
    Action action;
    std::function<void(double share)> step; ///< an animation's, called whenever the clock moves

    Millis deadline{};
    int ticks = 0;
    bool running = false;
    bool ended = false; ///< with its node, for good
};

class Scheduler {
public:
    Millis now() const { return clock; }

    std::shared_ptr<Job> makeJob(Millis period, int count, Action action);
    void start(const std::shared_ptr<Job>& job);
    void stop(Job& job);

    /// Moves the clock to the next deadline up to `limit` and runs that job.
    /// With none left it moves the clock to `limit` and answers false.
    bool runNext(Millis limit);

    std::optional<Millis> timeToNextChange() const;
    std::size_t runningCount() const { return queue.size(); }

private:
    void moveClock(Millis to);

    Millis clock{};
    std::uint64_t nextSerial = 0;
    std::map<std::pair<Millis, std::uint64_t>, std::shared_ptr<Job>> queue;
    std::map<std::uint64_t, std::shared_ptr<Job>> animations;
};

} // namespace quorbix
