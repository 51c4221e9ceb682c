// THE HEARTS: link hearts of a colour, for 25 moves, for 60 seconds, or for as long as a pair is left.
#pragma once

#include "games/arcade/boards/board_effects.hpp"
#include "games/arcade/boards/chain_draw_engine.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"

namespace quorbix {

class Hearts final : public GameClip {
public:
    enum class Mode { Moves, Timed, Challenge };

    Hearts(Node& parent, AppShell& appShell, Mode playedMode);

private:
    ChainDrawEngine& addBoard();
    void addLimit();
    void startLimit();
    void showChain(int length);
    void stopDrawing(const DrawnChain& chain, Point at);
    void useMove();
    void showStuck();

    Mode mode;
    int moves = 25;

    Node& scene;
    Label& tfBonus;
    Card& track;
    Card& scaler;
    ChainDrawEngine& board;
    BoardBanner& lvlInfo;
    Ref<Label> info;
    Ref<Pill> movesLeft;
    Ref<Clock> clock;
};

} // namespace quorbix
