// A board on which the finger links neighbouring pieces of a kind. The game decides what a released chain is worth.
// A chain is made of cells, so it can be drawn over pieces that are still falling.
#pragma once

#include "games/arcade/boards/drawn_chain.hpp"
#include "games/arcade/boards/piece_board.hpp"

namespace quorbix {

class ChainDrawEngine : public PieceBoard {
public:
    struct Rules {
        /// A move takes a cell only when it is nearer to the centre than the root of this.
        double reachSquared;
        PieceMotion fall{400ms, Ease::OutElastic};
        PieceMotion drop{500ms, Ease::OutElastic};
        bool closesLoops = false;
        /// Every chain is shown by marked pieces on a band of this colour, not by a thin line in its own.
        std::optional<Color> markColor{};
    };

    /// Any of them may be left out.
    struct Hooks {
        std::function<void(BoardPiece&)> pressed{};
        std::function<void(BoardPiece&, const DrawnChain&)> steppedOnto{};
        /// After every move over a piece in play, whether it made a step or not.
        std::function<void(const DrawnChain&)> moved{};
        /// `at` is in the space of the board's parent.
        std::function<void(const DrawnChain&, Point at)> released{};
    };

    ChainDrawEngine(Node& parent, Plan boardPlan, Rules gameRules, Hooks gameHooks);

    /// Takes the pieces off as debris, which lasts until it has fallen to `floor`.
    void explodeChain(const DrawnChain& taken, double floor);
    /// Closes the gaps and drops new pieces into what is left.
    void fallAndRefill(bool parked = false);
    /// Brings up to `count` parked pieces into play, the lowest first.
    void admitParked(int count);
    /// Whether two pieces of a kind are neighbours in play.
    bool hasChainLeft() const;

private:
    Drawing& addCanvas();
    void follow(const Touch& touch);
    void startDrawing(Cell cell);
    void drawing(Cell cell, Point at);
    void stopDrawing(Point at);
    void showMarks();
    void traceLine();
    std::vector<Cell> cellsFromBelow() const;

    Rules rules;
    Hooks hooks;
    std::optional<DrawnChain> chain;

    Drawing& canvas;
    std::vector<Point> line;
    Color lineColor;
    Timer tracing;
};

} // namespace quorbix
