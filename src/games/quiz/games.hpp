// Lists the multiple-choice quizzes.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addQuizGames(GameList& list);

} // namespace quorbix
