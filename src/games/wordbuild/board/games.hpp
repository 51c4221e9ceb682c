// Lists the games on the letter board.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addLetterBoardGames(GameList& list);

} // namespace quorbix
