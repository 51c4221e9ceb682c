#include "games/wordsearch/games.hpp"

namespace quorbix {

void addWordSearchGames(GameList& /*list*/) {}

} // namespace quorbix
