// Lists the word-search games.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addWordSearchGames(GameList& list);

} // namespace quorbix
