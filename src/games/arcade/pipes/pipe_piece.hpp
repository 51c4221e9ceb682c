// A pipe on its tile. The ends of its arms, "d1" to "d4", are marked while they are open.
#pragma once

#include "games/arcade/pipes/pipe_grid.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

class PipePiece : public Card {
public:
    static constexpr double side = 40;

    PipePiece(Node& parent, Point centre, Pipe shown);

    /// Swings a quarter turn clockwise.
    void turn();
    void markOpenEnds(const std::function<bool(std::size_t side)>& isMet);
    void fillWithWater();

private:
    void paintTube(Painter& painter) const;

    Pipe pipe;
    Drawing& tube;
    std::vector<Node*> ends;
    bool isFull = false;
};

} // namespace quorbix
