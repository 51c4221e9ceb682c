// Solves a word search from what the screen shows.
#pragma once

#include "games/wordsearch/search_grid.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {

/// The cells of the board on show, by their column and row.
std::map<Cell, NodeView> shownCells(const Player& player);
/// The list's entries, without the blanks between tiles.
std::vector<std::string> listedWords(const Player& player);
std::string withoutBlanks(std::string text);

/// From the centre of one cell to that of another.
using Stroke = std::vector<Point>;

/// Every line of two cells or more, under what it reads.
std::multimap<std::string, Stroke> shownLines(const Player& player);
/// Throws if the word is not on the board.
Stroke strokeFor(const Player& player, const std::string& word);
void findWord(Player& player, const std::string& word);
void findWords(Player& player, const std::vector<std::string>& words);

} // namespace quorbix
