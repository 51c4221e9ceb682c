// The model of a board of falling tiles. Row 0 is the top; tiles fall towards the last row.
#pragma once

#include "ui/layout.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace quorbix {

inline constexpr auto sideSteps = std::to_array<Cell>({{1, 0}, {-1, 0}, {0, 1}, {0, -1}});

/// Each cell holds one `Piece` or is empty.
template <class Piece> class TileGrid {
public:
    TileGrid(int columnCount, int rowCount)
        : numCols{columnCount}, numRows{rowCount}, slots(static_cast<std::size_t>(numCols) * numRows) {}

    int cols() const { return numCols; }
    int rows() const { return numRows; }
    bool contains(Cell cell) const {
        return cell.col >= 0 && cell.col < numCols && cell.row >= 0 && cell.row < numRows;
    }

    /// Null for an empty cell, and outside the board.
    const Piece* at(Cell cell) const {
        return contains(cell) && slots[indexOf(cell)] ? &*slots[indexOf(cell)] : nullptr;
    }
    Piece* at(Cell cell) { return const_cast<Piece*>(std::as_const(*this).at(cell)); }

    void put(Cell cell, Piece piece) { slots.at(indexOf(cell)) = std::move(piece); }
    void clear(Cell cell) { slots.at(indexOf(cell)).reset(); }
    void swap(Cell a, Cell b) { slots.at(indexOf(a)).swap(slots.at(indexOf(b))); }

    /// Column by column, each from the top.
    std::vector<Cell> cells() const {
        std::vector<Cell> all;
        for (int col = 0; col < numCols; ++col) {
            for (int row = 0; row < numRows; ++row) all.push_back({col, row});
        }
        return all;
    }

    std::vector<Cell> filledCells() const { return cellsThatAre(true); }
    std::vector<Cell> emptyCells() const { return cellsThatAre(false); }

    /// The cells that `joins` accepts and that are linked to the first through their sides, depth first.
    std::vector<Cell> flood(Cell first, auto joins) const {
        std::vector<Cell> group;
        spread(first, joins, group);
        return group;
    }

    /// Lets every tile fall as far as it can.
    void fall() {
        for (int col = 0; col < numCols; ++col) {
            for (int row = numRows - 1, floor = row; row >= 0; --row) {
                if (at({col, row})) swap({col, row}, {col, floor--});
            }
        }
    }

    /// Moves all that lies right of the first empty column one place left. False if no tile moved.
    bool closeEmptyColumn() {
        int gap = 0;
        while (gap < numCols && at({gap, numRows - 1})) ++gap;
        bool hasMoved = false;
        for (const Cell cell : filledCells()) {
            if (cell.col <= gap) continue;
            swap(cell, cell + Cell{-1, 0});
            hasMoved = true;
        }
        return hasMoved;
    }

private:
    std::size_t indexOf(Cell cell) const { return static_cast<std::size_t>(cell.col) * numRows + cell.row; }

    std::vector<Cell> cellsThatAre(bool filled) const {
        std::vector<Cell> found = cells();
        std::erase_if(found, [&](Cell cell) { return (at(cell) != nullptr) != filled; });
        return found;
    }

    void spread(Cell cell, auto& joins, std::vector<Cell>& group) const {
        if (!at(cell) || !joins(*at(cell)) || std::ranges::count(group, cell) > 0) return;
        group.push_back(cell);
        for (const Cell step : sideSteps) spread(cell + step, joins, group);
    }

    int numCols;
    int numRows;
    std::vector<std::optional<Piece>> slots;
};

} // namespace quorbix
