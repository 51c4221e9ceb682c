#include "games/grammar/games.hpp"

#include "games/grammar/gap_quiz.hpp"

namespace quorbix {

void addGrammarGames(GameList& list) { addGapQuizzes(list); }

} // namespace quorbix
