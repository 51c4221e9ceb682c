// The pipes of one level, and which of their arms meet.
#pragma once

#include "content/table.hpp"
#include "stage/random.hpp"
#include "ui/layout.hpp"

#include <array>
#include <map>

namespace quorbix {

/// The step to the neighbour on each side, clockwise from above.
inline constexpr std::array<Cell, 4> pipeSides{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

struct Pipe {
    int kind = 1;
    int quarterTurns = 0;

    /// The sides that its arms point to, as places in `pipeSides`.
    std::vector<std::size_t> arms() const;
};

class PipeGrid {
public:
    /// Lays out the table's rows of that level, each pipe turned by chance.
    PipeGrid(const Table& levels, int level, Random& random);

    const std::map<Cell, Pipe>& pipes() const { return laid; }
    void turn(Cell cell) { ++laid.at(cell).quarterTurns; }

    /// Whether the neighbour on that side has an arm that points back.
    bool isMet(Cell cell, std::size_t side) const;
    bool isSolved() const;

private:
    std::map<Cell, Pipe> laid;
};

} // namespace quorbix
