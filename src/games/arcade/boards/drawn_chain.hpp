// The cells that a finger has linked, and the rule by which it may go on.
#pragma once

#include "ui/layout.hpp"

namespace quorbix {

class DrawnChain {
public:
    enum class Step { None, Back, Forward };

    DrawnChain(Cell first, bool mayClose) : visited{first}, closes{mayClose} {}

    /// From the first cell to the head. A closed chain holds its first cell twice.
    const std::vector<Cell>& cells() const { return visited; }
    int length() const { return static_cast<int>(visited.size()); }
    bool holds(Cell cell) const { return std::ranges::count(visited, cell) > 0; }
    bool isClosed() const { return visited.size() > 1 && visited.front() == visited.back(); }

    Step stepTo(Cell cell, bool isOfItsKind);
    /// Whether the chain is closed and lies on all four sides of a cell that is not on it.
    bool encloses(Cell cell) const;

private:
    std::vector<Cell> visited;
    bool closes;
};

/// Side by side or corner to corner.
inline bool touchesAround(Cell a, Cell b) {
    return a != b && std::abs(a.col - b.col) <= 1 && std::abs(a.row - b.row) <= 1;
}

} // namespace quorbix
