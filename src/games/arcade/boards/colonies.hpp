// COLONIES: draw closed loops over one colour, and take all that they enclose.
#pragma once

#include "games/arcade/boards/chain_draw_engine.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"

namespace quorbix {

class Colonies final : public GameClip {
public:
    Colonies(Node& parent, AppShell& appShell);

private:
    ChainDrawEngine& addBoard();
    void showTiles(bool shown);
    void stepOnto(BoardPiece& tile, const DrawnChain& chain);
    std::vector<Cell> checkInside(const DrawnChain& chain) const;
    Score worthOf(const DrawnChain& chain) const;
    void stopDrawing(const DrawnChain& chain, Point at);

    Node& scene;
    Label& tfCurrent;
    ChainDrawEngine& board;
    Clock& clock;
};

} // namespace quorbix
