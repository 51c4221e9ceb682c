/*
 * Keeps a grid of piece pointers in step with the nodes that show them. Each move changes the grid
 * first, and sendHome then reads the piece from its new cell, renames it and glides it there.
 * Callers can therefore go on with the settled grid while the pieces are still moving.
 */
#include "games/arcade/boards/piece_board.hpp"

namespace quorbix {

PieceBoard::PieceBoard(Node& parent, Plan boardPlan)
    : Node{parent, "holder",
           boardPlan.room.centred({boardPlan.cols * boardPlan.pitch, boardPlan.rows * boardPlan.pitch})},
      layout{bounds(), boardPlan.cols, boardPlan.rows}, tiles{addTray(boardPlan)},
      explosionHolder{add("explosionHolder")}, plan{std::move(boardPlan)}, grid{plan.cols, plan.rows} {}

// Runs while the members are still being set up, before plan is filled, so it reads the plan it is
// handed.
Node& PieceBoard::addTray(const Plan& from) {
    const double fit = std::min(from.room.width / box().width, from.room.height / box().height);
    setScale(fit);
    // Divided by the scale, the rim is 5 units wide in the parent's measure at any fit: at a fit
    // of 2 it is 2.5 here.
    const double rim = 5 / fit;
    auto& tray = add<Card>("tray", bounds().inset(-rim), CardStyle::flat(from.tray, theme::cardCorner / fit));
    tray.clipChildren();
    if (from.holeColor) {
        for (int cell = 0; cell < layout.cols * layout.rows; ++cell) {
            const Rect dot = layout.box(cell).moved({rim, rim}).inset(from.pitch * 0.38);
            tray.add<Card>("hole", dot, CardStyle::flat(*from.holeColor, theme::pillCorner));
        }
    }
    return tray.add("tiles", bounds().moved({rim, rim}));
}

BoardPiece& PieceBoard::addPiece(Cell cell, int kind) {
    auto& added = tiles.add<BoardPiece>(plan.nameOf(cell), layout.box(cell), plan.set, kind, plan.style);
    grid.put(cell, &added);
    if (!pressed) return added;
    added.onPress([this, &added] {
        // The cell is looked up at each press because the piece may have moved since it was added.
        // A piece already taken off is not found, and its press does nothing.
        const std::vector<Cell> cells = grid.filledCells();
        const auto place = std::ranges::find_if(cells, [&](Cell each) { return &piece(each) == &added; });
        if (place != cells.end()) pressed(*place);
    });
    return added;
}

void PieceBoard::fillAtRandom() {
    for (const Cell cell : grid.cells()) addPiece(cell, randomKind());
}

BoardPiece& PieceBoard::takeOff(Cell cell) {
    BoardPiece& taken = piece(cell);
    grid.clear(cell);
    return taken;
}

void PieceBoard::sendHome(Cell cell, PieceMotion motion) {
    piece(cell).setName(plan.nameOf(cell));
    piece(cell).tween({.position = layout.box(cell).origin()}, motion.time, motion.ease);
}

void PieceBoard::swapPieces(Cell a, Cell b, PieceMotion motion) {
    grid.swap(a, b);
    sendHome(a, motion);
    sendHome(b, motion);
}

void PieceBoard::fall(PieceMotion motion) {
    // The copy tells which pieces moved, so those that stayed get no new tween.
    const TileGrid<BoardPiece*> before = grid;
    grid.fall();
    for (const Cell cell : grid.filledCells()) {
        if (!before.at(cell) || *before.at(cell) != &piece(cell)) sendHome(cell, motion);
    }
}

void PieceBoard::dropIn(Cell cell, int rowsAbove, PieceMotion motion) {
    piece(cell).setBox(layout.box(cell + Cell{0, -rowsAbove}));
    sendHome(cell, motion);
}

void PieceBoard::refillColumns(const std::function<int()>& drawKind, PieceMotion motion) {
    // Listed once before filling, so the count per column stays the same. With rows 0 to 2 empty,
    // the new pieces start at rows -3 to -1.
    const std::vector<Cell> empty = grid.emptyCells();
    for (const Cell cell : empty) {
        addPiece(cell, drawKind());
        dropIn(cell, static_cast<int>(std::ranges::count(empty, cell.col, &Cell::col)), motion);
    }
}

} // namespace quorbix
