// RIDDLES: the answer to a riddle is uncovered with two lives, one hint and no clock.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addRiddles(GameList& list);

} // namespace quorbix
