/*
 * Builds a grid of number tiles, each with a cover in the same place, and shows only the tiles
 * that have a free side. Taking tiles empties their cells, which frees their neighbours; expose
 * fades those in and makes them playable when the fade is over. The grid holds plain pointers to
 * the nodes, so a cell is cleared whenever its nodes are removed.
 */
#include "games/numbers/edge_board.hpp"

#include "ui/tile.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int side = 7;
constexpr int smallestNumber = 2;
constexpr int largestNumber = 10;
constexpr Millis entryTime = 500ms;
constexpr Millis openingTime = 200ms;

Card& addCover(Node& board, Rect box) {
    auto& cover = board.add<Card>("cover", box.inset(2), CardStyle::raised(Color{0x2F9489}, theme::tileCorner));
    cover.add<IconView>("lock", cover.face().inset(15), Icon{"lock"}, theme::white.faded(0.3));
    return cover;
}

} // namespace

EdgeBoard::EdgeBoard(Node& parent, Rect box, const std::function<void(NumberTile&)>& onTile)
    : Node{parent, "holder", box}, grid{side, side} {
    const GridLayout layout{bounds(), side, side};
    for (const Cell cell : grid.cells()) {
        addSocket(*this, layout.box(cell));
        Card& cover = addCover(*this, layout.box(cell));
        // Added after the cover, so it lies on top once shown. The cell in row 0 and column 2 is
        // named "t_13".
        auto& tile = add<NumberTile>(fmt::format("t_{}{}", cell.row + 1, cell.col + 1), layout.box(cell),
                                     random().between(1, NumberTile::colorCount));
        tile.setNumber(random().between(smallestNumber, largestNumber));
        tile.nameRing("carka");
        // isPlayable is read at each press, as it changes during play. onTile is copied, because
        // the parameter is gone after the constructor.
        tile.onPress([this, cell, &tile, onTile] {
            if (grid.at(cell)->isPlayable) onTile(tile);
        });
        grid.put(cell, {&tile, &cover});
    }
    // Needs a second pass: while the grid is being filled, cells still to come would look like
    // free sides.
    for (const Cell cell : grid.cells()) {
        Standing& standing = *grid.at(cell);
        standing.isPlayable = !isEnclosed(cell);
        standing.tile->setVisible(standing.isPlayable);
        standing.tile->setAlpha(standing.isPlayable ? 1 : 0);
    }
    setAlpha(0);
    tween({.alpha = 1}, entryTime, Ease::Linear);
}

bool EdgeBoard::isEnclosed(Cell cell) const {
    // Null marks a free side, both at a cleared cell and beyond the board. On the full board the
    // 24 tiles along the edge are open and the inner 25 enclosed.
    return std::ranges::all_of(sideSteps, [&](Cell step) { return grid.at(cell + step) != nullptr; });
}

std::vector<int> EdgeBoard::playableNumbers() const {
    std::vector<int> numbers;
    for (const Cell cell : grid.filledCells()) {
        if (grid.at(cell)->isPlayable) numbers.push_back(grid.at(cell)->tile->number());
    }
    return numbers;
}

void EdgeBoard::take(const std::vector<NumberTile*>& tiles) {
    for (const Cell cell : grid.filledCells()) {
        const Standing standing = *grid.at(cell);
        if (std::ranges::count(tiles, standing.tile) == 0) continue;
        standing.tile->remove();
        standing.cover->remove();
        grid.clear(cell);
    }
    // Once, after the loop, so that it sees every gap.
    expose();
}

void EdgeBoard::expose() {
    for (const Cell cell : grid.filledCells()) {
        Standing& standing = *grid.at(cell);
        if (standing.isPlayable || isEnclosed(cell)) continue;
        standing.tile->show();
        // standing refers into the grid, so the entry must stay in place until the fade ends.
        standing.tile->tween({.alpha = 1}, openingTime, Ease::Linear, [&standing] { standing.isPlayable = true; });
    }
}

} // namespace quorbix
