// The model of a word search: words hidden along rows, columns and diagonals, among filler.
#pragma once

#include "games/common/tile_grid.hpp"
#include "stage/random.hpp"

#include <string>

namespace quorbix {

/// A selection, or the place of a word.
struct SearchLine {
    Cell start;
    Cell end;

    /// Along a row, a column or a diagonal.
    bool isValidRange() const;
    /// Those of a valid range, from the start.
    std::vector<Cell> cells() const;
};

struct SearchWord {
    std::string text;
    SearchLine line;
};

struct SearchGridRules {
    int puzzleSize;  ///< columns
    int puzzleSizeY; ///< rows
    std::size_t wordLimit;
    int attemptCap = 1500;
};

/// The different words of 3 to `lengthLimit` letters, in random order.
std::vector<std::string> initWords(std::vector<std::string> words, std::size_t lengthLimit, Random& random);

/// Words come in capitals, and each code point takes a cell.
class SearchGrid {
public:
    static constexpr std::string_view englishLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    /// Words that find no place are dropped. The generator must outlive the grid.
    SearchGrid(SearchGridRules gridRules, const std::vector<std::string>& wordList, Random& generator,
               std::string_view fillerLetters = englishLetters);

    int cols() const { return letters.cols(); }
    int rows() const { return letters.rows(); }
    std::vector<Cell> cells() const { return letters.cells(); }
    const std::string& letterAt(Cell cell) const { return *letters.at(cell); }
    std::string getSelectedWord(SearchLine line) const;

    /// The words still to be found, in the order in which they were placed.
    const std::vector<SearchWord>& usedWords() const { return unfound; }
    std::vector<std::string> usedTexts() const;
    bool isFull() const { return unfound.size() >= rules.wordLimit; }
    void take(std::size_t index);

    /// Hides one more word, if there is room, over letters that no word still needs.
    void workIn(const std::string& word);
    /// Deals new filler to some of the cells that no word still needs.
    void stir(std::size_t count);

private:
    void placeLetters(const std::vector<std::string>& wordList);
    std::optional<SearchLine> tryPlace(const std::vector<std::string>& word);

    SearchGridRules rules;
    Random* random;
    std::vector<std::string> filler;
    TileGrid<std::string> letters;
    /// Only the letters of the unfound words.
    TileGrid<std::string> needed;
    std::vector<SearchWord> unfound;
};

} // namespace quorbix
