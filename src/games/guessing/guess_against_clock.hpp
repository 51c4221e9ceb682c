// GUESS JOKES, GUESS ANIMALS and GUESS COUNTRIES: a solved item is worth the seconds left on its clock.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addGuessesAgainstClock(GameList& list);

} // namespace quorbix
