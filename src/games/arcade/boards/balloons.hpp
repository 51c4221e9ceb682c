// VORIDARE DAR!: pop groups of balloons until no two of a colour touch.
#pragma once

#include "games/arcade/boards/balloon.hpp"
#include "games/arcade/boards/board_effects.hpp"
#include "games/common/crush_board.hpp"
#include "shell/game_clip.hpp"

namespace quorbix {

class Balloons final : public GameClip {
public:
    Balloons(Node& parent, AppShell& appShell);

private:
    Balloon& balloonAt(Cell cell);
    void clickBlock(Cell cell);
    void popGroup(const std::vector<Cell>& group);
    int drawBonus();
    void setLimiter();
    void showLimit();

    Node& scene;
    CrushBoard& board;
    Label& info;
    BoardBanner& efekt;
    FlyingPoints& mcPoints;
    Pill& tfLimit;

    /// The smallest group that new balloons replace.
    int limit = 3;
    /// Groups popped since the limit last rose.
    int currentPops = 0;
    /// Balloons taken in the round.
    int crushed = 0;
};

} // namespace quorbix
