// Lays words out so that they cross, for a fill-in.
#pragma once

#include "games/wordsearch/search_grid.hpp"

namespace quorbix {

/// Eight to twelve of a theme's words, laid across and down so that each crosses another and touches none otherwise.
/// They begin at column 0 and row 0, and need no more than eleven of each.
std::vector<SearchWord> layCrossword(const std::vector<std::string>& words, Random& random);

} // namespace quorbix
