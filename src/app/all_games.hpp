// The games of all families in one list.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

const GameList& allGames();

} // namespace quorbix
