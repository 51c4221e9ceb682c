// The how-to picture of a word search: what is asked for, and the drag that finds it in a scrap of grid.
#pragma once

#include "games/wordsearch/search_grid.hpp"
#include "stage/node.hpp"

namespace quorbix {

struct SearchSample {
    std::string_view clue;
    std::string_view letters; ///< three rows of five
    SearchLine line;
};

void drawSearchSample(Node& frame, const SearchSample& sample);
/// The same for WORD FILL: a listed word, and the slot that it fits.
void drawFillInSample(Node& frame);

} // namespace quorbix
