// The tags and flourishes with which the word-building games answer a move. None of them takes touches.
#pragma once

#include "shell/game_clip.hpp"

namespace quorbix {

/// A yellow tag that is hidden at rest.
class FlashTag : public Button {
public:
    FlashTag(Node& parent, std::string name, Point centre, double textSize = 24);

    /// Shows the text for a while.
    void flash(std::string text, Millis time = 800ms);
    /// Shows it until further notice.
    void hold(std::string text);
    void dismiss();

private:
    double size;
    Timer hiding;
};

/// A tag with "+20" that rises from a point of the host for a second.
Node& risePoints(Node& host, std::string name, Point from, Score points, double distance);
/// A copy of the label's text that glides to a pose and is gone, so that the label is free at once.
void sendOffCopy(Label& label, std::string name, const Pose& to, Millis time);
/// The curtain "efekt" that a game opens with.
void openCurtain(GameClip& game);

} // namespace quorbix
