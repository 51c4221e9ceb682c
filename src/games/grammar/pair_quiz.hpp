// SYNONYMS and ANTONYMS, levels 1 and 2: is this word a partner of that one, and which of four is?
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addPairQuizzes(GameList& list);

} // namespace quorbix
