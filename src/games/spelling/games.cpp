#include "games/spelling/games.hpp"

#include "games/spelling/spelling_check.hpp"

namespace quorbix {

void addSpellingGames(GameList& list) {
    list.add<SpellingCheck>(Game::SpellingCheck);
}

} // namespace quorbix
