// What a round of the piece-tile board asks for, and how each of its games makes one from its table.
#pragma once

#include "content/table.hpp"
#include "games/common/deck.hpp"

namespace quorbix {

/// All in capitals.
struct PiecePuzzle {
    std::vector<std::string> expected; ///< in the order in which they are to be placed
    std::vector<std::string> decoys;
    std::string prompt;
    std::string solvedPrompt;
};

/// The words of a sentence, and its closing mark.
PiecePuzzle brokenSentence(Deck<Row>& sentences, Random& random);
/// The pieces of a defined word, among those of two other words.
PiecePuzzle brokenWord(Deck<Row>& definitions, Random& random);
/// A sentence with a gap, and the prepositions on offer.
PiecePuzzle missingPreposition(Deck<Row>& sentences, Random& random);

} // namespace quorbix
