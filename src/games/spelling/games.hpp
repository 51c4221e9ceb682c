// Lists the spelling games.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addSpellingGames(GameList& list);

} // namespace quorbix
