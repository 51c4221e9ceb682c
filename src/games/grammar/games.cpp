#include "games/grammar/games.hpp"

namespace quorbix {

void addGrammarGames(GameList& /*list*/) {}

} // namespace quorbix
