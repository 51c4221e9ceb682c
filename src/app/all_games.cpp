/*
 * Hands one list to the function of each family in turn and keeps the result for the rest of the
 * run. The list is built on the first call, and later calls return a reference to that same
 * object.
 */
#include "app/all_games.hpp"

#include "games/arcade/boards/games.hpp"
#include "games/arcade/games.hpp"
#include "games/grammar/games.hpp"
#include "games/guessing/games.hpp"
#include "games/numbers/games.hpp"
#include "games/quiz/games.hpp"
#include "games/spelling/games.hpp"
#include "games/wordbuild/board/games.hpp"
#include "games/wordbuild/games.hpp"
#include "games/wordpuzzles/games.hpp"
#include "games/wordsearch/games.hpp"

namespace quorbix {

const GameList& allGames() {
    // The lambda fills the list step by step and still leaves it const. If a family's function
    // throws, nothing is kept and the next call starts again.
    static const GameList games = [] {
        GameList list;
        addArcadeBoardGames(list);
        addArcadeActionGames(list);
        addGrammarGames(list);
        addGuessingGames(list);
        addNumberGames(list);
        addQuizGames(list);
        addSpellingGames(list);
        addLetterBoardGames(list);
        addWordBuildingGames(list);
        addWordPuzzleGames(list);
        addWordSearchGames(list);
        return list;
    }();
    return games;
}

} // namespace quorbix
