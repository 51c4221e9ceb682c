/*
 * Throws a node into the air by working out its place, turn and fading in each frame from the time
 * since the throw, until it passes the floor and is removed.
 */
#include "games/common/debris.hpp"

namespace quorbix {

void explode(Node& debris, const DebrisThrow& toss) {
    Random& chance = debris.effectsRandom();
    const Point speed{chance.real(-toss.sideways, toss.sideways), -chance.real(toss.leastRise, toss.mostRise)};
    const double turn = chance.real(-toss.spin, toss.spin);
    // The throw is captured by value, since the frames go on after this call has returned.
    debris.everyFrame([&debris, toss, speed, turn, start = debris.position(), since = debris.now()] {
        const auto frames = static_cast<double>((debris.now() - since) / frameTime);
        // With a gravity of 2, the drop added after 1, 2 and 3 frames is 0, 2 and 6.
        debris.setPosition(start + speed * frames + Point{0, toss.gravity * frames * (frames - 1) / 2});
        debris.setRotation(turn * frames);
        debris.setAlpha(1 - toss.fading * frames);
        if (debris.position().y > toss.floor) debris.remove();
    });
}

} // namespace quorbix
