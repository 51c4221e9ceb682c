#include "games/arcade/games.hpp"

namespace quorbix {

void addArcadeActionGames(GameList& /*list*/) {}

} // namespace quorbix
