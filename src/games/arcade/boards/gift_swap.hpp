// DUZEZUVAD ORARU: a minute of swapping in the snow, where gifts count double and a vain swap costs.
#pragma once

#include "games/arcade/boards/board_effects.hpp"
#include "games/arcade/boards/swap_match_engine.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"

namespace quorbix {

class GiftSwap final : public GameClip {
public:
    GiftSwap(Node& parent, AppShell& appShell);

private:
    SwapMatchEngine& addBoard();
    void rotate();
    int showExtra(const BoardPiece& piece);
    void showCombo();
    void punishSwap();

    Node& scene;
    Card& track;
    Card& meric;
    Pill& tfGifts;
    SwapMatchEngine& board;
    Ref<BoardBanner> combo;
    /// Only shows the seconds: `tm` counts them in tenths, so that a stop costs less than one.
    Clock& tfTime;
    Timer tm;

    int counter = 0;
    int gifts = 0;
};

} // namespace quorbix
