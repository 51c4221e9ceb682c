/*
 * Reads a level from the table and decides whether its pipes fit together. Sides are numbered
 * clockwise from 0 above, so a quarter turn adds 1 and the opposite side is 2 further on.
 */
#include "games/arcade/pipes/pipe_grid.hpp"

#include "ui/text.hpp"

namespace quorbix {

namespace {

std::vector<std::size_t> unturnedArms(int kind) {
    switch (kind) {
    case 1: return {0, 1, 2, 3};
    case 2:
    case 5: return {0, 1, 2};
    case 3: return {0, 1};
    default: return {0, 2};
    }
}

} // namespace

std::vector<std::size_t> Pipe::arms() const {
    std::vector<std::size_t> sides = unturnedArms(kind);
    // A bend with arms 0 and 1 and three quarter turns gets 3 and 0; the remainder lets
    // quarterTurns grow without limit.
    for (std::size_t& side : sides) side = (side + quarterTurns) % pipeSides.size();
    return sides;
}

PipeGrid::PipeGrid(const Table& levels, int level, Random& random) {
    for (const Row& line : levels) {
        if (std::stoi(line.at(0)) != level) continue;
        Cell cell{0, std::stoi(line.at(1))};
        for (const std::string& kind : split(line.at(2), " ")) {
            // A dot leaves a gap but still takes up a column: "3 . X" fills columns 0 and 2.
            if (kind != ".") laid[cell] = {kind == "X" ? 10 : std::stoi(kind), random.between(0, 3)};
            ++cell.col;
        }
    }
}

bool PipeGrid::isMet(Cell cell, std::size_t side) const {
    const auto neighbour = laid.find(cell + pipeSides.at(side));
    const std::size_t back = (side + 2) % pipeSides.size();
    return neighbour != laid.end() && std::ranges::count(neighbour->second.arms(), back) > 0;
}

// Only arms are checked, so separate closed loops count as solved, and so does an empty grid.
bool PipeGrid::isSolved() const {
    for (const auto& [cell, pipe] : laid) {
        for (const std::size_t side : pipe.arms()) {
            if (!isMet(cell, side)) return false;
        }
    }
    return true;
}

} // namespace quorbix
