// The rules of the letter board: what is dealt, and what becomes of the tiles when a word is played.
#pragma once

#include "games/wordbuild/board/board_words.hpp"
#include "stage/random.hpp"

namespace quorbix {

struct FieldRules {
    enum class Linking { Neighbours, ByMarks, Anywhere };
    enum class Gaps { Refill, Stay, CloseUp };

    int rows = 8;
    Linking linking = Linking::Neighbours;
    Gaps gaps = Gaps::Stay;
    int doubles = 0; ///< a board that refills keeps this many at all times
    bool wordsCountOnce = false;
};

class LetterField {
public:
    /// Empty at first. The dictionary and the generator must outlive it.
    LetterField(FieldRules fieldRules, const Dictionary& words, Random& generator);

    const FieldRules& rules() const { return settings; }
    const BoardLetters& letters() const { return grid; }
    int tileCount() const { return static_cast<int>(grid.filledCells().size()); }
    /// In the order of play.
    const std::vector<std::string>& playedWords() const { return played; }
    /// The word has been played, and does not count again.
    bool isSpent(const std::string& word) const;
    bool hasFamiliarWord() const;

    /// Starts afresh with this many rows from the foot, which hold several familiar words.
    void deal(int rows);
    /// Takes the word's tiles away. The rest fall, and the gaps are dealt with by the rules.
    void play(const BoardPath& path);
    /// Lifts all tiles by a new row. False, with nothing changed, if one would pass the top.
    bool pushRow();

    /// A character for each cell, along the rows: a capital, a small letter for a double tile, or '.' for none.
    std::string text() const;
    /// False, with nothing changed, unless the text is a board that a round by these rules can start from.
    bool load(std::string_view cells, std::vector<std::string> wordsPlayed = {});

private:
    void fill(const std::vector<Cell>& cells);
    bool fillWell(const std::vector<Cell>& cells);
    char drawLetter(std::string_view present);
    void topUpDoubles();
    bool hasWords(std::size_t count, std::size_t leastLength) const;

    FieldRules settings;
    const Dictionary& dictionary;
    Random& random;
    BoardLetters grid;
    std::vector<std::string> played;
    int nextId = 0;
};

} // namespace quorbix
