#include "games/wordpuzzles/games.hpp"

namespace quorbix {

void addWordPuzzleGames(GameList& /*list*/) {}

} // namespace quorbix
