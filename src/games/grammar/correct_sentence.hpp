// GRAMMAR TEST: which of two sentences is the correct one?
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addGrammarTest(GameList& list);

} // namespace quorbix
