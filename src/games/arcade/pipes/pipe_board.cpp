/*
 * Shows a PipeGrid as pieces that can be pressed, and keeps the two in step. A press turns the
 * pipe in the grid and on the screen, marks the open ends afresh and then calls onTurn, so the
 * caller can ask isSolved about the new state.
 */
#include "games/arcade/pipes/pipe_board.hpp"

namespace quorbix {

namespace {
constexpr Point firstCentre{21, 21};
constexpr double largestZoom = 2.4;
constexpr double rim = 6;
} // namespace

PipeBoard::PipeBoard(Node& parent, Rect box, PipeGrid level, const Action& onTurn)
    : Card{parent, "board", box, CardStyle::flat(Color{0x121A36}, 12)}, grid{std::move(level)} {
    Node& holder = add("holder", Rect{});
    Rect used;
    for (const auto& [cell, pipe] : grid.pipes()) {
        auto& piece =
            holder.add<PipePiece>(firstCentre + Point{1.0 * cell.col, 1.0 * cell.row} * PipePiece::side, pipe);
        piece.onPress([this, &piece, place = cell, onTurn] {
            grid.turn(place);
            piece.turn();
            // All pieces are marked again, since one turn also opens or closes the ends of its
            // neighbours.
            markOpenEnds();
            onTurn();
        });
        pieces[cell] = &piece;
        used = used.united(piece.box());
    }
    markOpenEnds();

    // The longer side decides, so the level fits both ways; small levels stop growing at 2.4.
    const double zoom = std::min(bounds().inset(rim).width / std::max(used.width, used.height), largestZoom);
    holder.setScale(zoom);
    // Puts the scaled middle of the pipes on the middle of the board.
    holder.setPosition(bounds().centre() - used.centre() * zoom);
}

void PipeBoard::markOpenEnds() {
    for (const auto& [cell, piece] : pieces) {
        piece->markOpenEnds([this, place = cell](std::size_t side) { return grid.isMet(place, side); });
    }
}

void PipeBoard::flood() {
    setTouchable(false);
    for (const auto& [cell, piece] : pieces) piece->fillWithWater();
}

} // namespace quorbix
