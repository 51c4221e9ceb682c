// SYNONYMS and ANTONYMS, level 3: a word's partner is uncovered letter by letter.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addPairTyping(GameList& list);

} // namespace quorbix
