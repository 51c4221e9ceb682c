#include "games/wordbuild/games.hpp"

#include "games/wordbuild/word_master.hpp"

namespace quorbix {

void addWordBuildingGames(GameList& list) { list.add<WordMaster>(Game::WordMaster); }

} // namespace quorbix
