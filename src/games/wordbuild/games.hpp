// Lists the games in which words are built from letters.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addWordBuildingGames(GameList& list);

} // namespace quorbix
