#include "games/spelling/games.hpp"

namespace quorbix {

void addSpellingGames(GameList& /*list*/) {}

} // namespace quorbix
