// FAMOUS QUOTES and MURPHY'S LAWS: ten long texts on one store of lives, and every key scores.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addSayings(GameList& list);

} // namespace quorbix
