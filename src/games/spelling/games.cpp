/*
 * Ties each spelling game's id to the class that plays it. Three classes serve two ids each, and
 * there the argument after the id tells the two apart: a set of rules, the kind of word wanted or
 * a mode.
 */
#include "games/spelling/games.hpp"

#include "games/spelling/decide_and_correct.hpp"
#include "games/spelling/four_words.hpp"
#include "games/spelling/hidden_word.hpp"
#include "games/spelling/hidden_word_picture.hpp"
#include "games/spelling/spelling_challenge.hpp"
#include "games/spelling/spelling_check.hpp"
#include "games/spelling/spelling_fast.hpp"
#include "games/spelling/spelling_gaps.hpp"
#include "games/spelling/spelling_tiles.hpp"
#include "games/spelling/word_recall.hpp"

namespace quorbix {

void addSpellingGames(GameList& list) {
    list.add<SpellingCheck>(Game::SpellingCheck);
    list.add<SpellingChallenge>(Game::SpellingChallenge);
    // The id and the class differ in name here: this id opens WordRecall.
    list.add<WordRecall>(Game::SpellingTest);
    list.add<DecideAndCorrect>(Game::DecideAndCorrect);
    // Every letter pays, and the top challenge needs 63 of them in the eight words.
    list.add<SpellingGaps>(Game::SpellingGapsPro, SpellingGapsRules{.maxLevels = 8, .shortestWord = 8});
    // Fields not named keep the defaults of the rules struct: this game sets no shortest word, and
    // the one above sets no number of gaps.
    list.add<SpellingGaps>(Game::SpellingGapsEasy, SpellingGapsRules{.maxLevels = 10, .gapsNumber = 2});
    list.add<FourWords>(Game::FourWordsOneRight, FourWords::Wanted::RightSpelling);
    list.add<FourWords>(Game::FourWordsOneWrong, FourWords::Wanted::Misspelling);
    list.add<SpellingTiles>(Game::SpellingTiles);
    list.add<SpellingFast>(Game::SpellingFast);
    list.add<HiddenWordGame>(Game::HiddenWord1, HiddenWordGame::Mode::TenWords);
    list.add<HiddenWordGame>(Game::HiddenWord2, HiddenWordGame::Mode::AgainstTheClock);
    // Only the first of the two hidden word games is given a help picture here.
    list.helpPictures[Game::HiddenWord1] = drawHiddenWordMove;
}

} // namespace quorbix
