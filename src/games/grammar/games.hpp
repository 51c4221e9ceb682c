// Lists the grammar and vocabulary tests.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addGrammarGames(GameList& list);

} // namespace quorbix
