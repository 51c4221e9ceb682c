// Lists the letter-guessing games.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addGuessingGames(GameList& list);

} // namespace quorbix
