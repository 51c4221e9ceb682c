// Finds runs of three alike on a board of kinds, and deals a board without any.
#pragma once

#include "games/common/tile_grid.hpp"

#include <functional>

namespace quorbix {

using KindGrid = TileGrid<int>;

/// Every cell of every run, once: those of the rows first, from the top, then those of the columns, from the left.
/// `loner` is a kind that never forms a run.
std::vector<Cell> findRuns(const KindGrid& kinds, std::optional<int> loner);

/// How many times four alike follow each other in the list, none counted twice. They need not lie in one run.
int countFourAlike(const KindGrid& kinds, const std::vector<Cell>& listed);

/// Three loners may lie side by side, but not one above another.
KindGrid dealWithoutRuns(int cols, int rows, const std::function<int()>& drawKind, std::optional<int> loner);

} // namespace quorbix
