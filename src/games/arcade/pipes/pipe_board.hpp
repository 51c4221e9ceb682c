// One level in play: a square board, on which the pipes are shown as large as they fit.
#pragma once

#include "games/arcade/pipes/pipe_piece.hpp"

namespace quorbix {

class PipeBoard : public Card {
public:
    /// `onTurn` is called after each press on a pipe.
    PipeBoard(Node& parent, Rect box, PipeGrid level, const Action& onTurn);

    bool isSolved() const { return grid.isSolved(); }
    /// Lets the water in; the pipes take no more presses.
    void flood();

private:
    void markOpenEnds();

    PipeGrid grid;
    std::map<Cell, PipePiece*> pieces;
};

} // namespace quorbix
