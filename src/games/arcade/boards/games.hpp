// Lists the arcade games that are played on a board of tiles.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addArcadeBoardGames(GameList& list);

} // namespace quorbix
