// 4 DOTS: tap four corners of one colour, and the rectangle between them goes.
#pragma once

#include "games/arcade/boards/piece_board.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"

namespace quorbix {

class FourDots final : public GameClip {
public:
    FourDots(Node& parent, AppShell& appShell);

private:
    PieceBoard& addBoard();
    void traceMe(Cell cell);
    void reject(Cell cell);
    void reset();
    void showCorners();
    void removeRectangle();

    Node& scene;
    Label& tfC;
    /// Repeats the chosen dots above the board.
    Node& tally;
    PieceBoard& board;
    Clock& clock;

    std::vector<Cell> corners;
    bool isSettling = false;
};

} // namespace quorbix
