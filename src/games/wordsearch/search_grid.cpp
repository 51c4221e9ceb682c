/*
 * Hides words in a grid by random trial and tracks which cells they still hold. Two grids of one
 * size work together: letters has what the board shows, needed has only the cells of unfound
 * words. Placing a word writes to both, taking one frees its cells in needed alone, and stir()
 * deals only to cells that are free there, so unfound words stay whole.
 */
#include "games/wordsearch/search_grid.hpp"

#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr std::size_t fewestLetters = 3;

int signOf(int value) { return std::clamp(value, -1, 1); }

} // namespace

// 3 across and 3 down passes, 3 across and 2 down does not. A single cell counts as valid.
bool SearchLine::isValidRange() const {
    const int across = std::abs(end.col - start.col);
    const int down = std::abs(end.row - start.row);
    return across == 0 || down == 0 || across == down;
}

std::vector<Cell> SearchLine::cells() const {
    std::vector<Cell> path{start};
    for (Cell at = start; at != end; path.push_back(at)) {
        // Each axis moves by at most one and stops once it has arrived. A range that is not valid
        // therefore bends but still ends: (0,0) to (3,1) goes by (1,1) and (2,1).
        at = at + Cell{signOf(end.col - at.col), signOf(end.row - at.row)};
    }
    return path;
}

std::vector<std::string> initWords(std::vector<std::string> words, std::size_t lengthLimit, Random& random) {
    std::erase_if(words, [&](const std::string& word) {
        const std::size_t length = characters(word).size();
        return length < fewestLetters || length > lengthLimit;
    });
    // Sorting brings equal words together, since unique() drops only neighbours. The shuffle then
    // undoes the alphabetical order.
    std::ranges::sort(words);
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return random.shuffled(std::move(words));
}

SearchGrid::SearchGrid(SearchGridRules gridRules, const std::vector<std::string>& wordList, Random& generator,
                       std::string_view fillerLetters)
    : rules{gridRules}, random{&generator}, filler{characters(fillerLetters)},
      letters{rules.puzzleSize, rules.puzzleSizeY}, needed{letters} {
    placeLetters(wordList);
    for (const Cell cell : letters.emptyCells()) letters.put(cell, random->pick(filler));
}

std::string SearchGrid::getSelectedWord(SearchLine line) const {
    std::string reading;
    for (const Cell cell : line.cells()) reading += letterAt(cell);
    return reading;
}

std::vector<std::string> SearchGrid::usedTexts() const {
    std::vector<std::string> texts;
    texts.reserve(unfound.size());
    for (const SearchWord& word : unfound) texts.push_back(word.text);
    return texts;
}

// The letters stay on the board, but workIn() and stir() may now overwrite them. Later words move
// down by one index.
void SearchGrid::take(std::size_t index) {
    for (const Cell cell : unfound.at(index).line.cells()) needed.clear(cell);
    unfound.erase(unfound.begin() + static_cast<std::ptrdiff_t>(index));
    // It may have shared letters with the words that are left.
    for (const SearchWord& word : unfound) {
        for (const Cell cell : word.line.cells()) needed.put(cell, letterAt(cell));
    }
}

void SearchGrid::workIn(const std::string& word) { placeLetters({word}); }

void SearchGrid::stir(std::size_t count) {
    std::vector<Cell> spare = random->shuffled(needed.emptyCells());
    spare.resize(std::min(count, spare.size()));
    for (const Cell cell : spare) letters.put(cell, random->pick(filler));
}

void SearchGrid::placeLetters(const std::vector<std::string>& wordList) {
    std::vector<std::vector<std::string>> candidates;
    candidates.reserve(wordList.size());
    for (const std::string& word : wordList) candidates.push_back(characters(word));

    // The cap counts tries for the whole list, not for each word. A try draws one word, one start
    // and one direction, and a word that fails stays in the draw.
    for (int attempt = 0; attempt < rules.attemptCap && !candidates.empty() && !isFull(); ++attempt) {
        const auto word = candidates.begin() + static_cast<std::ptrdiff_t>(random->index(candidates.size()));
        const std::optional<SearchLine> line = tryPlace(*word);
        if (!line) continue;
        unfound.push_back({getSelectedWord(*line), *line});
        candidates.erase(word);
    }
}

std::optional<SearchLine> SearchGrid::tryPlace(const std::vector<std::string>& word) {
    const Cell start{random->between(0, cols() - 1), random->between(0, rows() - 1)};
    const Cell step{random->between(-1, 1), random->between(-1, 1)};
    const int reach = static_cast<int>(word.size()) - 1;
    const SearchLine line{start, start + Cell{step.col * reach, step.row * reach}};
    // The start is inside and the line is straight, so testing the far end is enough: 5 letters
    // leftwards from column 2 would end at column -2. A zero step would pile all the letters on
    // one cell.
    if (step == Cell{} || word.empty() || !needed.contains(line.end)) return std::nullopt;

    // The whole path is tested before anything is written, so a refused word leaves no trace.
    // Words may cross where their letters agree, and filler never stands in the way.
    for (Cell cell = start; const std::string& letter : word) {
        if (needed.at(cell) && *needed.at(cell) != letter) return std::nullopt;
        cell = cell + step;
    }
    for (Cell cell = start; const std::string& letter : word) {
        letters.put(cell, letter);
        needed.put(cell, letter);
        cell = cell + step;
    }
    return line;
}

} // namespace quorbix
