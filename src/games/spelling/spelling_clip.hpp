// What every spelling game stands on: a backdrop, the score, and points that float up where they were won or lost.
#pragma once

#include "shell/game_clip.hpp"

namespace quorbix {

class SpellingClip : public GameClip {
public:
    void reward(Score gain, Point where);
    /// The score stays at 0 or above, and the points float up only as far as they were taken.
    void penalise(Score loss, Point where);

protected:
    static constexpr int startHearts = 5;

    /// With a `headerHeight`, the family's colour ends there and paper fills the rest.
    SpellingClip(Node& parent, AppShell& appShell, std::optional<double> headerHeight = {});

    /// Holds what comes and goes, which so stays under the marks and the floating points.
    Node& playfield;
    Pill& scoreView;
};

} // namespace quorbix
