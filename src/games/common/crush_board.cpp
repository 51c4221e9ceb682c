/*
 * Keeps tiles in a grid and moves their pictures to match it. A caller takes tiles out with
 * removeBlocks, may refill with addNewBlocks, and then calls moveBlocks, as the first two set
 * nothing in motion themselves. The movement runs in passes: each waits for the longest move of
 * the one before, and once all tiles rest, an empty column is closed and the passes go on. The
 * settled handler is called when a pass finds nothing left to do.
 */
#include "games/common/crush_board.hpp"

#include "ui/effects.hpp"

namespace quorbix {

CrushBoard::CrushBoard(Node& parent, Settings boardSettings, Dealer dealer)
    : Node{parent, "gameSprite", boardSettings.layout.area}, settings{boardSettings}, deal{std::move(dealer)},
      grid{settings.layout.cols, settings.layout.rows} {
    // Without an entry height new tiles wait outside the area, and clipping is what hides them
    // there.
    if (!settings.entryY) clipChildren();
    for (const Cell cell : grid.cells()) addBlock(cell, restBox(cell));
}

Rect CrushBoard::restBox(Cell cell) const {
    // On a rising board of 10 rows, row 0 is drawn at 9. A queued row of -1 becomes 10, just past
    // the foot, so new tiles enter from below.
    if (settings.rises) cell.row = grid.rows() - 1 - cell.row;
    return settings.layout.box(cell).moved(settings.layout.area.origin() * -1);
}

void CrushBoard::addBlock(Cell cell, Rect box) {
    const Block made = deal(*this, box);
    // The handler holds the tile and not its cell, because the cell changes as tiles fall. A
    // removed tile that is still vanishing is no longer in the grid, so its press does nothing.
    made.node->onPress([this, &tile = *made.node] {
        if (const std::optional<Cell> place = cellOf(tile); place && pressed) pressed(*place);
    });
    grid.put(cell, made);
}

std::optional<Cell> CrushBoard::cellOf(const Node& tile) const {
    for (const Cell cell : grid.filledCells()) {
        if (grid.at(cell)->node == &tile) return cell;
    }
    return std::nullopt;
}

std::vector<Cell> CrushBoard::groupAt(Cell cell) const {
    const int type = grid.at(cell)->type;
    if (type == Block::noKind) return {cell};
    return grid.flood(cell, [type](const Block& other) { return other.type == type; });
}

bool CrushBoard::hasGroupOf(std::size_t size) const {
    return std::ranges::any_of(grid.filledCells(), [&](Cell cell) { return groupAt(cell).size() >= size; });
}

void CrushBoard::removeBlocks(const std::vector<Cell>& cells) {
    for (const Cell cell : cells) {
        vanish(*block(cell).node, 120ms);
        grid.clear(cell);
    }
    // Tiles fall only after all the cells are cleared; an earlier fall would shift tiles away from
    // the cells still on the list.
    grid.fall();
}

void CrushBoard::addNewBlocks(int count) {
    const std::vector<Cell> empty = grid.emptyCells();
    // New tiles queue up outside the board, each column's in the order in which they will stand.
    std::vector<int> queued(grid.cols());
    for (auto cell = empty.rbegin(); cell != empty.rend() && count > 0; ++cell, --count) {
        // The first new tile of a column starts at row -1, the second at -2, and so on, so they do
        // not overlap.
        Rect start = restBox({cell->col, -++queued[cell->col]});
        if (settings.entryY) start.y = *settings.entryY - box().y;
        addBlock(*cell, start);
    }
}

void CrushBoard::moveBlocks() {
    // A call during a move drops the pass already planned, so that only one chain of passes runs.
    nextPass.stop();
    Millis longest = 0ms;
    for (const Cell cell : grid.filledCells()) {
        longest = std::max(longest, startMove(*block(cell).node, restBox(cell).origin()));
    }

    if (longest > 0ms) {
        nextPass = after(longest, [this] { moveBlocks(); });
    } else if (grid.closeEmptyColumn()) {
        moveBlocks();
    } else if (settled) {
        settled();
    }
}

Millis CrushBoard::startMove(Node& tile, Point rest) {
    constexpr double hair = 0.01;
    const Point way = rest - tile.position();
    // A tile that is off both ways moves up or down now; the next pass finds it still off sideways
    // and slides it.
    const bool falls = std::abs(way.y) > hair;
    if (!falls && std::abs(way.x) <= hair) return 0ms;

    const Size cell = settings.layout.cellSize();
    const double cells = falls ? std::abs(way.y) / cell.height : std::abs(way.x) / cell.width;
    const Millis step = falls ? settings.fallTime : settings.slideTime;
    // With 200 ms a cell, a fall of three cells takes 600 ms. A moving tile gets at least 1 ms,
    // since moveBlocks reads 0 as being at rest.
    const Millis time = settings.timesArePerCell ? std::max(1ms, std::chrono::round<Millis>(step * cells)) : step;
    tile.tween(falls ? Pose{.y = rest.y} : Pose{.x = rest.x}, time, Ease::Linear);
    return time;
}

} // namespace quorbix
