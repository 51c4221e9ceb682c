// PLURALS TEST and SINGULARS: type the other number of a noun.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addNounForms(GameList& list);

} // namespace quorbix
