// The six quizzes in which a sentence has a gap to fill. A closed question shows the whole sentence and its rule.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addGapQuizzes(GameList& list);

} // namespace quorbix
