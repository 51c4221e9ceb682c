// Lists the number games.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addNumberGames(GameList& list);

} // namespace quorbix
