#include "games/guessing/games.hpp"

namespace quorbix {

void addGuessingGames(GameList& /*list*/) {}

} // namespace quorbix
