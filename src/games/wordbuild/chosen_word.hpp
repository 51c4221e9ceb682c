// The word that is being tapped together: its tiles in order, and what it is worth.
#pragma once

#include "content/dictionary.hpp"
#include "games/wordbuild/word_tile.hpp"
#include "shell/game.hpp"

namespace quorbix {

/// What a game's formula may ask of a word that has just gained or lost a tile, and is not empty.
struct WordTally {
    Score points; ///< of all its letters
    Score length;
    Score combo; ///< the first tile, and every other one of its colour

    Score movedPoints; ///< of the tile that came or went
    bool movedMatches; ///< that tile counts, or counted, towards the combo
    bool wasAdded;
    Score valueBefore;
};

struct WordRules {
    /// What a tap on a tile of the word does.
    enum class Retap {
        TakesItOut,
        TakesBackIfLast,
        TakesBackIfLikeLast, ///< any tile with the last letter stands for the last tile
        ClearsWord,
    };

    std::size_t longest;
    Retap retap;
    Score (*value)(const WordTally&);
    /// Makes a tile look chosen, or free again.
    void (*mark)(WordTile&, bool isChosen);
};

/// The tiles must stay on the stage for as long as they are in the word.
class ChosenWord {
public:
    enum class Move { Ignored, Added, TakenBack, Cleared };

    ChosenWord(const Dictionary& words, WordRules wordRules) : dictionary{words}, rules{wordRules} {}

    Move tap(WordTile& tile);
    /// False if there was no tile to take back.
    bool takeBackLast();
    /// Frees the tiles and returns them.
    std::vector<WordTile*> clear();

    const std::vector<WordTile*>& tiles() const { return pushed; }
    bool holds(const WordTile& tile) const;
    bool isEmpty() const { return pushed.empty(); }
    bool isFull() const { return pushed.size() == rules.longest; }

    std::string text() const;
    bool isValid() const;
    /// The colour of the first tile.
    TileSuit suit() const { return isEmpty() ? TileSuit::None : pushed.front()->suit(); }
    int combo() const;
    Score value() const { return currentScore; }
    /// "+36", or nothing for an empty word.
    std::string valueText() const;

private:
    Move retap(WordTile& tile);
    void takeOut(WordTile& tile);
    void moved(WordTile& tile, bool wasAdded);

    const Dictionary& dictionary;
    WordRules rules;
    std::vector<WordTile*> pushed;
    Score currentScore = 0;
};

} // namespace quorbix
