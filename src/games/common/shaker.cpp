/*
 * Gives the parent a random offset each frame and puts it back when the frames run out.
 */
#include "games/common/shaker.hpp"

namespace quorbix {

void Shaker::shake(int time, double amount) {
    if (framesLeft == 0) steps = everyFrame([this] { step(); });
    framesLeft += time;
    widest = amount;
}

void Shaker::step() {
    // With an amount of 30 and 10 frames left, the reach is 5 each way.
    const double reach = std::min<double>(widest, framesLeft) / 2;
    parent()->setOffset({effectsRandom().real(-reach, reach), effectsRandom().real(-reach, reach)});
    if (--framesLeft > 0) return;
    steps.stop();
    parent()->setOffset({});
}

} // namespace quorbix
