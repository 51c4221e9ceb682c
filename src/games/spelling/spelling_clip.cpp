/*
 * Lays the ground on which the spelling games stand and passes score changes on, with points that
 * float up as long as the score is visible.
 */
#include "games/spelling/spelling_clip.hpp"

#include "ui/effects.hpp"

namespace quorbix {

SpellingClip::SpellingClip(Node& parent, AppShell& appShell, std::optional<double> headerHeight)
    : GameClip{parent, appShell}, playfield{add()}, scoreView{addScorePill()} {
    Node& scenery = add();
    headerHeight ? addHeader(scenery, colors(), *headerHeight) : addBackdrop(scenery, colors());
    // The scenery is added after the playfield, so it has to be lowered to lie behind it.
    scenery.lower();
}

void SpellingClip::reward(Score gain, Point where) {
    addScore(gain);
    if (scoreView.isVisible()) floatPoints(*this, where, gain);
}

void SpellingClip::penalise(Score loss, Point where) {
    // With a score of 10 and a loss of 25, -10 floats up.
    const Score before = score();
    deduct(loss);
    // What a score of 0 cannot lose is not shown as lost.
    if (scoreView.isVisible() && score() < before) floatPoints(*this, where, score() - before);
}

} // namespace quorbix
