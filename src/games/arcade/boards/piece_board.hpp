// A tray of pieces that fall into gaps. It counts in its game's own units, and is scaled to fit the room it is given.
// The model changes at once and the picture follows.
#pragma once

#include "games/arcade/boards/board_piece.hpp"
#include "games/common/tile_grid.hpp"

namespace quorbix {

struct PieceMotion {
    Millis time;
    Ease ease = Ease::Linear;
};

class PieceBoard : public Node {
public:
    struct Plan {
        Rect room;
        int cols;
        int rows;
        double pitch;
        Color tray;
        PieceSet set;
        PieceStyle style;
        /// A piece is named anew whenever it is sent to a cell.
        std::function<std::string(Cell)> nameOf;
        /// For a board whose cells can stay empty: a dot of this colour shows in each.
        std::optional<Color> holeColor{};
    };

    /// Starts empty.
    PieceBoard(Node& parent, Plan boardPlan);

    const TileGrid<BoardPiece*>& pieces() const { return grid; }
    BoardPiece& piece(Cell cell) const { return **grid.at(cell); }
    Point centreOf(Cell cell, const Node& space) const { return space.pointFrom(*this, layout.box(cell).centre()); }
    /// Above the pieces, and not cut off at the tray's edge.
    Node& debrisLayer() const { return explosionHolder; }

    /// To be set before any piece is added.
    void onPiecePress(std::function<void(Cell)> handler) { pressed = std::move(handler); }

    int randomKind() const { return static_cast<int>(random().index(plan.set.size())); }
    BoardPiece& addPiece(Cell cell, int kind);
    void fillAtRandom();
    /// Empties the cell. Its piece stays on show, for the caller to see off.
    BoardPiece& takeOff(Cell cell);

    void swapPieces(Cell a, Cell b, PieceMotion motion);
    void fall(PieceMotion motion);
    /// The cell's piece comes down to it from that many rows above.
    void dropIn(Cell cell, int rowsAbove, PieceMotion motion);
    /// After a fall: each column's new pieces drop in as one stack.
    void refillColumns(const std::function<int()>& drawKind, PieceMotion motion);

protected:
    const GridLayout layout;
    /// The pieces stand on this.
    Node& tiles;

private:
    Node& addTray(const Plan& from);
    void sendHome(Cell cell, PieceMotion motion);

    Node& explosionHolder;
    Plan plan;
    TileGrid<BoardPiece*> grid;
    std::function<void(Cell)> pressed;
};

} // namespace quorbix
