#include "games/wordbuild/board/games.hpp"

namespace quorbix {

void addLetterBoardGames(GameList& /*list*/) {}

} // namespace quorbix
