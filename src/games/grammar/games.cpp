/*
 * Gathers the six groups of grammar games into one list, by passing the same GameList to each
 * group's own function in turn.
 */
#include "games/grammar/games.hpp"

#include "games/grammar/correct_sentence.hpp"
#include "games/grammar/gap_quiz.hpp"
#include "games/grammar/irregular_verbs.hpp"
#include "games/grammar/noun_forms.hpp"
#include "games/grammar/pair_quiz.hpp"
#include "games/grammar/pair_typing.hpp"

namespace quorbix {

void addGrammarGames(GameList& list) {
    addGapQuizzes(list);
    addGrammarTest(list);
    addIrregularVerbs(list);
    addNounForms(list);
    addPairQuizzes(list);
    addPairTyping(list);
}

} // namespace quorbix
