// Lists the arcade games of skill, memory and quick eyes.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addArcadeActionGames(GameList& list);

} // namespace quorbix
