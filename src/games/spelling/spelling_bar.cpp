/*
 * Slides an inner bar between two shares of its track and keeps the deadline, so the time left can
 * be asked.
 */
#include "games/spelling/spelling_bar.hpp"

namespace quorbix {

SpellingBar::SpellingBar(Node& parent, Rect box)
    : Card{parent, "track", box, CardStyle::flat(theme::well, theme::pillCorner)}, bar{add<Card>("scaler", bounds())} {
    setColor(theme::action);
}

void SpellingBar::run(double from, double to, Millis time, Action done) {
    stop();
    setShare(from);
    deadline = now() + time;
    // Running out, a share of 0.25 leaves 0.75 of the track.
    const auto step = [this, from, to](double share) { setShare(std::lerp(from, to, share)); };
    motion = animate(time, step, Ease::Linear, std::move(done));
}

} // namespace quorbix
