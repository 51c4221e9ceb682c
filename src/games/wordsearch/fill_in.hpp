// The model of a fill-in: slots that cross, and the words that the player has put into them.
#pragma once

#include "games/wordsearch/search_grid.hpp"

namespace quorbix {

/// Words and slots both go by their place in the solution, but a word may go into any slot that it fits.
class FillIn {
public:
    /// The first word is given.
    explicit FillIn(std::vector<SearchWord> crossword);

    static constexpr std::size_t givenSlot = 0;

    std::size_t size() const { return solution.size(); }
    const std::string& word(std::size_t index) const { return solution.at(index).text; }
    std::vector<Cell> cellsOf(std::size_t slot) const { return solution.at(slot).line.cells(); }
    bool covers(std::size_t slot, Cell cell) const { return std::ranges::count(cellsOf(slot), cell) > 0; }
    std::vector<std::size_t> openSlotsAt(Cell cell) const;
    /// Empty if no placed word covers the cell.
    std::string letterAt(Cell cell) const;

    bool isPlaced(std::size_t index) const;
    /// Not counting the given word.
    std::size_t placedCount() const { return moves.size() - 1; }
    bool isComplete() const { return moves.size() == solution.size(); }

    /// Whether the length and all crossing letters agree.
    bool fits(std::size_t index, std::size_t slot) const;
    void place(std::size_t index, std::size_t slot) { moves.push_back({index, slot}); }
    /// Takes back the word last placed over the cell. False if there is none but the given one.
    bool takeBack(Cell cell);

private:
    struct Move {
        std::size_t word;
        std::size_t slot;
    };

    std::vector<SearchWord> solution;
    std::vector<Move> moves;
};

} // namespace quorbix
