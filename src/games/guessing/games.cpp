/*
 * Adds the letter-guessing games to the shell's list, module by module, in the order of the calls.
 */
#include "games/guessing/games.hpp"

#include "games/guessing/guess_against_clock.hpp"
#include "games/guessing/riddles.hpp"
#include "games/guessing/sayings.hpp"

namespace quorbix {

void addGuessingGames(GameList& list) {
    addGuessesAgainstClock(list);
    addSayings(list);
    addRiddles(list);
}

} // namespace quorbix
