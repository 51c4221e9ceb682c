// Rows, columns and grids: where things go, without a node in sight.
#pragma once

#include "ui/theme.hpp"

#include <compare>
#include <optional>
#include <span>
#include <vector>

namespace quorbix {

/// A strip across the stage, inside the side margins.
constexpr Rect band(double top, double height, double margin = theme::margin) {
    return {margin, top, stageBox.width - 2 * margin, height};
}

/// Cuts the area into equal boxes, side by side or one under another.
std::vector<Rect> rowOf(int count, Rect area, double gap = theme::gap);
std::vector<Rect> columnOf(int count, Rect area, double gap = theme::gap);

/// Boxes of one size in the middle of the area, made smaller in proportion if they would not fit its width.
std::vector<Rect> centredRow(int count, Size size, Rect area, double gap);

/// Sets boxes of these widths like words: in centred lines, the block in the middle of the area.
std::vector<Rect> flow(std::span<const double> widths, double height, Rect area, double gap);

struct Cell {
    int col = 0;
    int row = 0;

    friend constexpr Cell operator+(Cell a, Cell b) { return {a.col + b.col, a.row + b.row}; }
    friend constexpr auto operator<=>(Cell, Cell) = default;
};

/// Equal cells that fill an area without gaps; a tile leaves its own margin, so that every touch lands on one.
struct GridLayout {
    Rect area;
    int cols = 1;
    int rows = 1;

    /// The largest grid of square cells in the middle of the area.
    static constexpr GridLayout squares(Rect area, int cols, int rows) {
        const double side = std::min(area.width / cols, area.height / rows);
        return {area.centred({side * cols, side * rows}), cols, rows};
    }

    constexpr Size cellSize() const { return {area.width / cols, area.height / rows}; }

    /// Also for cells outside the grid, where tiles wait to come in.
    constexpr Rect box(Cell cell) const {
        const Size size = cellSize();
        return {area.x + cell.col * size.width, area.y + cell.row * size.height, size.width, size.height};
    }
    /// Counts along the rows.
    constexpr Rect box(int index) const { return box(Cell{index % cols, index / cols}); }

    std::optional<Cell> cellAt(Point at) const;
    /// The cell only if the point is near its centre, so that a diagonal drag does not graze its neighbours.
    std::optional<Cell> cellNear(Point at) const;
};

} // namespace quorbix
