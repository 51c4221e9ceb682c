#include "games/numbers/games.hpp"

namespace quorbix {

void addNumberGames(GameList& /*list*/) {}

} // namespace quorbix
