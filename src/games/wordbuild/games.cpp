/*
 * Fills the game list by pairing Game values with the classes that play them, along with whatever
 * else a class needs to be constructed.
 */
#include "games/wordbuild/games.hpp"

#include "games/wordbuild/daveru.hpp"
#include "games/wordbuild/hidden_words.hpp"
#include "games/wordbuild/word_cage.hpp"
#include "games/wordbuild/word_flood.hpp"
#include "games/wordbuild/word_gram.hpp"
#include "games/wordbuild/word_mania.hpp"
#include "games/wordbuild/word_master.hpp"
#include "games/wordbuild/word_tower.hpp"
#include "games/wordbuild/worder.hpp"
#include "games/wordbuild/words_and_cards.hpp"

namespace quorbix {

void addWordBuildingGames(GameList& list) {
    // The class and the Game value are matched by hand in each entry, so a new one has to name
    // both correctly.
    list.add<WordMaster>(Game::WordMaster);
    list.add<WordGram>(Game::WordGram);
    list.add<WordFlood>(Game::WordFlood);
    list.add<WordMania>(Game::WordMania);
    list.add<HiddenWords>(Game::HiddenWords);
    list.add<WordCage>(Game::WordCage);
    list.add<WordTower>(Game::WordTower);
    list.add<Daveru>(Game::Daveru);
    list.add<Worder>(Game::Worder);
    // One class serves two entries, told apart by the mode.
    list.add<WordsAndCards>(Game::WordsAndCards, WordsAndCards::Mode::Levels);
    list.add<WordsAndCards>(Game::WordsAndCardsTimeAttack, WordsAndCards::Mode::TimeAttack);
}

} // namespace quorbix
