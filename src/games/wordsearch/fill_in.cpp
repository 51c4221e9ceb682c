/*
 * Keeps the placed words as a list of moves over a fixed solution, and works out letters, open
 * slots and completion from that list. place checks nothing itself, so fits has to be asked first.
 */
#include "games/wordsearch/fill_in.hpp"

#include "ui/text.hpp"

namespace quorbix {

// The given word is the first move and stays there, so moves is never empty.
FillIn::FillIn(std::vector<SearchWord> crossword) : solution{std::move(crossword)}, moves{{givenSlot, givenSlot}} {}

std::vector<std::size_t> FillIn::openSlotsAt(Cell cell) const {
    std::vector<std::size_t> slots;
    for (std::size_t slot = 0; slot < size(); ++slot) {
        if (covers(slot, cell) && std::ranges::count(moves, slot, &Move::slot) == 0) slots.push_back(slot);
    }
    return slots;
}

std::string FillIn::letterAt(Cell cell) const {
    for (const Move& move : moves) {
        const std::vector<Cell> cells = cellsOf(move.slot);
        const auto found = std::ranges::find(cells, cell);
        if (found != cells.end()) return characters(word(move.word))[static_cast<std::size_t>(found - cells.begin())];
    }
    return {};
}

bool FillIn::isPlaced(std::size_t index) const { return std::ranges::count(moves, index, &Move::word) > 0; }

bool FillIn::fits(std::size_t index, std::size_t slot) const {
    // Ranges of unequal length are never equal, which covers the length check.
    return std::ranges::equal(cellsOf(slot), characters(word(index)), [this](Cell cell, const std::string& letter) {
        const std::string held = letterAt(cell);
        return held.empty() || held == letter;
    });
}

bool FillIn::takeBack(Cell cell) {
    // Runs from the newest move and stops short of the first, so the given word can't be taken
    // back.
    for (auto move = moves.end() - 1; move != moves.begin(); --move) {
        if (!covers(move->slot, cell)) continue;
        moves.erase(move);
        return true;
    }
    return false;
}

} // namespace quorbix
