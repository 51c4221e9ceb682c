/*
 * Grows or shortens a path of linked cells by one neighbouring cell at a time, and tests whether a
 * closed path lies around a cell.
 */
#include "games/arcade/boards/drawn_chain.hpp"

namespace quorbix {

DrawnChain::Step DrawnChain::stepTo(Cell cell, bool isOfItsKind) {
    if (!touchesAround(cell, visited.back())) return Step::None;
    // Tested before closing, so that from A, B a return to A is a step back; the smallest loop is
    // A, B, C, A.
    if (visited.size() > 1 && cell == visited[visited.size() - 2]) {
        visited.pop_back();
        return Step::Back;
    }
    const bool isFree = !holds(cell) || (closes && cell == visited.front());
    // A closed chain takes no further cell, but the step back above can still open it.
    if (isClosed() || !isFree || !isOfItsKind) return Step::None;
    visited.push_back(cell);
    return Step::Forward;
}

bool DrawnChain::encloses(Cell cell) const {
    const auto lies = [&](auto where) { return std::ranges::any_of(visited, where); };
    return isClosed() && !holds(cell) && lies([&](Cell on) { return on.row == cell.row && on.col < cell.col; }) &&
           lies([&](Cell on) { return on.row == cell.row && on.col > cell.col; }) &&
           lies([&](Cell on) { return on.col == cell.col && on.row < cell.row; }) &&
           lies([&](Cell on) { return on.col == cell.col && on.row > cell.row; });
}

} // namespace quorbix
