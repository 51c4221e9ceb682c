// DADE DIZ ADEDAV: grow a bridge, and let it drop so that it ends on the next pillar.
#pragma once

#include "games/arcade/hiker.hpp"
#include "games/arcade/jumpers/gap_crossing.hpp"

namespace quorbix {

class BridgeWalk final : public GapCrossing {
public:
    BridgeWalk(Node& parent, AppShell& appShell);

    /// The how-to picture.
    static void illustrate(Node& picture);

private:
    void released() override;
    void step() override;
    void showNew() override;

    double length() const;
    void showBridge();
    void land();
    void arrive(double end);

    Hiker& walker;
    Node& bridge;
    Node& planks;
    /// Degrees from upright.
    int tilt = 0;
};

} // namespace quorbix
