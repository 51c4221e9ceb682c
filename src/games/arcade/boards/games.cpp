#include "games/arcade/boards/games.hpp"

#include "games/arcade/boards/balloons.hpp"

namespace quorbix {

void addArcadeBoardGames(GameList& list) { list.add<Balloons>(Game::VoridareDar); }

} // namespace quorbix
