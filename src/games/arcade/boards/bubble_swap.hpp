// DAROZEZA: a minute of swapping bubbles, with bonus bubbles to be picked from among them.
#pragma once

#include "games/arcade/boards/board_effects.hpp"
#include "games/arcade/boards/swap_match_engine.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"

namespace quorbix {

class BubbleSwap final : public GameClip {
public:
    BubbleSwap(Node& parent, AppShell& appShell);

private:
    SwapMatchEngine& addBoard();
    int showExtra(const BoardPiece& bubble);
    void showCombo();
    void refuseSwap();
    void collectBonus(Cell cell);

    Node& scene;
    SwapMatchEngine& board;
    BoardBanner& combo;
    Clock& clock;
};

} // namespace quorbix
