/*
 * Runs jobs on a clock that jumps from deadline to deadline as `runNext` is called. A running job
 * waits in the queue under its deadline and serial, and an animation is also listed by serial, so
 * that each move of the clock can call its step. The deadline is part of the queue's key, so it
 * may change only while the job is out of the queue.
 */
#include "stage/scheduler.hpp"

#include <algorithm>

namespace quorbix {

std::shared_ptr<Job> Scheduler::makeJob(Millis period, int count, Action action) {
    return std::make_shared<Job>(Job{*this, nextSerial++, period, count, std::move(action), {}});
}

void Scheduler::start(const std::shared_ptr<Job>& job) {
    if (job->ended) return;
    // Takes a running job out under its old deadline, before that is overwritten; otherwise the
    // old entry would stay behind.
    stop(*job);
    // A repeating job without a period would keep the clock from ever moving.
    job->period = std::max(job->period, job->count == 1 ? 0ms : 1ms);
    job->deadline = clock + job->period;
    job->ticks = 0;
    job->running = true;
    queue.emplace(std::pair{job->deadline, job->serial}, job);
    if (job->step) animations.emplace(job->serial, job);
}

void Scheduler::stop(Job& job) {
    if (!job.running) return;
    job.running = false;
    animations.erase(job.serial);
    queue.erase({job.deadline, job.serial});
}

bool Scheduler::runNext(Millis limit) {
    if (queue.empty() || queue.begin()->first.first > limit) {
        moveClock(limit);
        return false;
    }

    // A copy of the pointer, so the job outlives its own queue entry while it runs.
    const std::shared_ptr<Job> job = queue.begin()->second;
    moveClock(job->deadline);
    // The step of an animation may have stopped or restarted it.
    if (!job->running || job->deadline != clock) return true;

    // The job is stopped or queued again before its action runs, so the action can itself stop or
    // restart it. A count of 3 with a period of 100 ms ticks at 100, 200 and 300, then ends.
    if (job->count != 0 && ++job->ticks == job->count) {
        stop(*job);
    } else {
        queue.erase({job->deadline, job->serial});
        // Counted from the old deadline, so the ticks don't drift.
        job->deadline += job->period;
        queue.emplace(std::pair{job->deadline, job->serial}, job);
    }
    if (job->step) job->step(1);
    if (job->action) job->action();
    return true;
}

void Scheduler::moveClock(Millis to) {
    if (to == clock) return;
    clock = to;

    // Looked up anew each time, since a step may start and stop animations.
    for (auto next = animations.begin(); next != animations.end();) {
        const std::shared_ptr<Job> job = next->second;
        // A job that is due now is left to `runNext`, which gives it the share of exactly 1. With
        // 50 ms left of 200, the share is 0.75.
        if (job->deadline > clock) {
            const auto left = static_cast<double>((job->deadline - clock).count());
            job->step(1 - left / static_cast<double>(job->period.count()));
        }
        next = animations.upper_bound(job->serial);
    }
}

std::optional<Millis> Scheduler::timeToNextChange() const {
    if (queue.empty()) return std::nullopt;
    const Millis toDeadline = queue.begin()->first.first - clock;
    return animations.empty() ? toDeadline : std::min(toDeadline, frameTime);
}

} // namespace quorbix
