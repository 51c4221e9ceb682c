// The scheme of the games in which holding charges, releasing acts, and a good release reaches the next platform.
#pragma once

#include "games/arcade/jumpers/ledge.hpp"
#include "shell/game_clip.hpp"

namespace quorbix {

class GapCrossing : public GameClip {
protected:
    struct Setting {
        Millis startDelay;
        void (*backdrop)(Painter&, Rect);
        Ledge::Kind ledges;
        Rect firstLedge;
        Rect secondLedge;
        Point start; ///< of the player's feet
        const char* hint;
    };

    /// Only `Ready` hears a press, and only `Charging` a release.
    enum class Phase { Ready, Charging, Acting };

    GapCrossing(Node& parent, AppShell& appShell, const Setting& setting);

    virtual void pressed() {}
    virtual void released() = 0;
    /// Called every frame, once `charge` has been counted.
    virtual void step() = 0;
    /// Gives the target its next width and height, before it slides in.
    virtual void showNew() = 0;
    virtual void slidesEnded() {}

    /// Scores the crossing, and slides the platforms on.
    void cross();
    void fallOff(double toY, Millis time);
    void shakeScreen();

    /// Under the top bar, and over the backdrop.
    Node& scene;
    Ledge* home = nullptr;
    Ledge* target = nullptr;
    /// A point at the player's feet, on which the game hangs its figure.
    Node& player;

    Phase phase = Phase::Ready;
    /// The frames for which the finger has been down.
    int charge = 0;
    bool isSliding = false;

private:
    void listen();
    void touched(const Touch& touch);
    void standStraight();
    void bringInTarget();

    Node& help;
    double startPos;
};

} // namespace quorbix
