/*
 * Reaches the job through a weak pointer, locked for the length of each call, so a handle may
 * outlive its job.
 */
#include "stage/timer.hpp"

#include "stage/scheduler.hpp"

namespace quorbix {

void Timer::stop() const {
    if (const auto held = job.lock()) held->scheduler.stop(*held);
}

void Timer::restart() const {
    if (const auto held = job.lock()) held->scheduler.start(held);
}

void Timer::setPeriod(Millis period) const {
    if (const auto held = job.lock()) held->period = period;
    // Restarting replaces the deadline reckoned from the old period; a stopped timer stays
    // stopped.
    if (isRunning()) restart();
}

bool Timer::isRunning() const {
    const auto held = job.lock();
    return held && held->running;
}

} // namespace quorbix
