/*
 * Checks flooding, falling and column closing on small grids drawn as text. gridOf builds a grid
 * from rows of equal length, with a dot for an empty cell, and rowsOf turns it back for
 * comparison.
 */
#include "games/common/tile_grid.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using Rows = std::vector<std::string>;

TileGrid<char> gridOf(const Rows& rows) {
    TileGrid<char> grid{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
    for (const Cell cell : grid.cells()) {
        if (rows[cell.row][cell.col] != '.') grid.put(cell, rows[cell.row][cell.col]);
    }
    return grid;
}

Rows rowsOf(const TileGrid<char>& grid) {
    Rows rows(grid.rows(), std::string(grid.cols(), '.'));
    for (const Cell cell : grid.filledCells()) rows[cell.row][cell.col] = *grid.at(cell);
    return rows;
}

TEST(TileGrid, FloodGoesRightLeftDownUpAndNeverAcrossCorners) {
    const auto group = gridOf({"aab", "aab", "bba"}).flood({0, 0}, [](char kind) { return kind == 'a'; });
    // Depth first: from the second tile the search goes down before the first tile tries its own
    // lower neighbour. The last a touches the group just at a corner and stays out.
    EXPECT_THAT(group, testing::ElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{1, 1}, Cell{0, 1}));
}

TEST(TileGrid, TilesFallInOrderAndEmptyColumnsCloseOneAtATime) {
    TileGrid<char> grid = gridOf({"a..c", "...d", "b..."});
    grid.fall();
    EXPECT_EQ(rowsOf(grid), (Rows{"....", "a..c", "b..d"}));
    EXPECT_TRUE(grid.closeEmptyColumn());
    EXPECT_TRUE(grid.closeEmptyColumn());
    // Empty columns at the right end do not count, so there is nothing left to close.
    EXPECT_FALSE(grid.closeEmptyColumn());
    EXPECT_EQ(rowsOf(grid), (Rows{"....", "ac..", "bd.."}));
}

} // namespace
} // namespace quorbix
