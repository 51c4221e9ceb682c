// DERIV EVODA: flick a car over the start line, as fast and as straight as can be.
#pragma once

#include "shell/game_clip.hpp"

namespace quorbix {

/// What tells one race from the other.
struct RaceRules {
    double trackScale;
    /// How far to either side of the middle the car may start.
    double startSpread;
    std::string_view bestKey;
    Color sea;
};

class FlickRace final : public GameClip {
public:
    FlickRace(Node& parent, AppShell& appShell, const RaceRules& raceRules);

    /// The how-to picture.
    static void illustrate(Node& picture);

private:
    class Run;

    void restart();
    void finish(Score result, bool crashed);

    RaceRules rules;
    Ref<Node> run;
};

} // namespace quorbix
