// What the number games have in common: the backdrop, three hearts, a count-in and the warning of the last seconds.
#pragma once

#include "shell/game_clip.hpp"
#include "ui/banners.hpp"
#include "ui/clock.hpp"
#include "ui/layout.hpp"
#include "ui/lives_row.hpp"

namespace quorbix {

class NumberClip : public GameClip {
protected:
    static constexpr int startingLives = 3;
    static constexpr StartCountdown::Timing evenCountdown{{0ms, 500ms, 1000ms}, 1500ms};

    NumberClip(Node& parent, AppShell& appShell);

    /// Hearts that all look alike, named by the stem and 1 to 3.
    LivesRow& addHearts(std::string_view stem);
    /// The yellow tag beside the hearts, for a round or a level.
    Pill& addBadge(std::string name);
    /// A sheet of paper from this height to the foot of the screen.
    void addPaper(double top);
    /// The white card that shows what is asked, under a caption if one is given.
    Card& addTaskCard(Rect box, std::string caption = {});
    /// Fades the screen in, and counts down over the empty cells of a board that is still to be dealt.
    void countInBoard(GridLayout layout, Action deal);
    /// For every tick of the clock: sounds from 5 seconds down.
    void warnOfEnd(const Clock& ticking, Sound sound, double volume = 1);
    /// Changes the score, though not below 0, and floats the change up from a point.
    void award(Score change, Point from);
};

} // namespace quorbix
