// Lists the word puzzles from fixed lists.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addWordPuzzleGames(GameList& list);

} // namespace quorbix
