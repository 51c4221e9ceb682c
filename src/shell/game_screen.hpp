// The state in which a round is played: the game's clip, the mute button, and the watch of a running challenge.
#pragma once

#include "shell/screen.hpp"

namespace quorbix {

class GameClip;

class GameScreen : public Screen {
public:
    GameScreen(Node& parent, AppShell& appShell);

    Node& muteButton() const { return btnMute; }
    /// Ends the round. Of several calls the first holds.
    void handOver(Score points);
    void leaveToMenu();

private:
    void watchChallenge();
    bool checkChallenge(Score points);
    void leave(State next);

    Node& btnMute;
    Ref<GameClip> clip;
    bool isWatched = false;
    bool hasEnded = false;
};

} // namespace quorbix
