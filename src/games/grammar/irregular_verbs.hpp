// IRREGULAR VERBS: type a verb's past simple and past participle.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addIrregularVerbs(GameList& list);

} // namespace quorbix
