/*
 * Deals letter tiles by a tempered chance and changes the board as words are taken from it. A
 * deal, and a play on a board that refills, go through fillWell, which has fill draw the letters
 * and hasWords judge them, and draws again if they are too poor. pushRow fills its new row without
 * that test. text and load carry a board as one string, in which small letters are double tiles.
 */
#include "games/wordbuild/board/letter_field.hpp"

#include "games/common/letters.hpp"

#include <cctype>

namespace quorbix {

namespace {

// Limits both the fillings in fillWell and the draws for one letter, so neither loop can run for
// ever.
constexpr int mostTries = 40;
constexpr char noTile = '.';

/// What a deal or a refill must leave on the board.
constexpr std::size_t severalWords = 6;
constexpr std::size_t severalWordsLength = 4;
constexpr std::size_t longWordLength = 5;

// Players use up vowels and leave the awkward letters, so plain chance would slowly choke a board.
constexpr double leastVowelShare = 0.36;
constexpr double mostVowelShare = 0.42;

// Dearer letters get fewer copies: from ten points one, from eight two, from five five, and below
// that eight.
int mostCopiesOf(char letter) {
    const int points = getPoints(letter);
    return points >= 10 ? 1 : points >= 8 ? 2 : points >= 5 ? 5 : 8;
}

} // namespace

LetterField::LetterField(FieldRules fieldRules, const Dictionary& words, Random& generator)
    : settings{fieldRules}, dictionary{words}, random{generator}, grid{boardColumns, fieldRules.rows} {}

bool LetterField::isSpent(const std::string& word) const {
    return settings.wordsCountOnce && std::ranges::count(played, word) > 0;
}

bool LetterField::hasFamiliarWord() const { return hasWords(1, shortestWord); }

bool LetterField::hasWords(std::size_t count, std::size_t leastLength) const {
    const auto isWanted = [&](const std::string& word) { return word.size() >= leastLength && !isSpent(word); };
    // The search stops at count words, so reaching that number means at least so many.
    return findBoardWords(grid, dictionary, count, isWanted).size() == count;
}

void LetterField::deal(int rows) {
    grid = {boardColumns, settings.rows};
    played.clear();
    std::vector<Cell> cells = grid.cells();
    // Row 0 is the top. With eight rows and five to deal, rows 0 to 2 drop out and 3 to 7 are
    // filled.
    std::erase_if(cells, [&](Cell cell) { return cell.row < grid.rows() - rows; });
    fillWell(cells);
    topUpDoubles();
}

void LetterField::play(const BoardPath& path) {
    played.push_back(wordAlong(grid, path));
    for (const Cell cell : path) grid.clear(cell);
    grid.fall();
    if (settings.gaps == FieldRules::Gaps::CloseUp) {
        // One word may empty several columns, so this repeats until there is none left to close.
        while (grid.closeEmptyColumn()) {
        }
    } else if (settings.gaps == FieldRules::Gaps::Refill) {
        // If new tiles in the gaps do not give enough words, the whole board is drawn afresh, and
        // should that fail too, its last filling stays. The doubles are topped up afterwards,
        // since the word or the redraw may have taken some away.
        if (!fillWell(grid.emptyCells())) fillWell(grid.cells());
        topUpDoubles();
    }
}

bool LetterField::pushRow() {
    const std::vector<Cell> tiles = grid.filledCells();
    if (std::ranges::count(tiles, 0, &Cell::row) > 0) return false;
    // This relies on upper tiles coming first: each then moves into a cell that is already empty.
    for (const Cell cell : tiles) grid.swap(cell, cell + Cell{0, -1});

    std::vector<Cell> foot = grid.cells();
    std::erase_if(foot, [this](Cell cell) { return cell.row < grid.rows() - 1; });
    fill(foot);
    return true;
}

bool LetterField::fillWell(const std::vector<Cell>& cells) {
    for (int tries = 0; tries < mostTries; ++tries) {
        fill(cells);
        if (hasWords(severalWords, severalWordsLength) && hasWords(1, longWordLength)) return true;
    }
    return false;
}

void LetterField::fill(const std::vector<Cell>& cells) {
    // Cleared first, so that the tiles that stay are the ones the first draw is balanced against.
    for (const Cell cell : cells) grid.clear(cell);
    std::string present = wordAlong(grid, grid.filledCells());
    // Each letter drawn sways the later ones. The shuffled order keeps that from showing as a
    // pattern across the board.
    for (const Cell cell : random.shuffled(cells)) {
        present += drawLetter(present);
        BoardLetter tile{.letter = present.back(), .id = nextId++};
        if (settings.linking == FieldRules::Linking::ByMarks) tile.reach = random.pick(letterMarks);
        if (settings.linking == FieldRules::Linking::Anywhere) tile.reach = LetterReach::Anywhere;
        grid.put(cell, tile);
    }
}

char LetterField::drawLetter(std::string_view present) {
    const auto vowels = static_cast<double>(std::ranges::count_if(present, isVowel));
    const auto tiles = static_cast<double>(present.size());
    char letter = 'E';
    for (int tries = 0; tries < mostTries; ++tries) {
        letter = getLetteren(random, BandLetter::E);
        // Among 20 tiles the limits are 7.2 and 8.4 vowels: with 7 a consonant is refused, with 9
        // a vowel, and with 8 both may come. On an empty board both pass. If no draw fits, the
        // last one is used.
        const bool keepsBalance =
            isVowel(letter) ? vowels <= mostVowelShare * tiles : vowels >= leastVowelShare * tiles;
        if (keepsBalance && std::ranges::count(present, letter) < mostCopiesOf(letter)) break;
    }
    return letter;
}

void LetterField::topUpDoubles() {
    std::vector<Cell> plain = grid.filledCells();
    const int missing = settings.doubles - doublesAlong(grid, plain);
    if (missing <= 0) return;
    // Tiles that are double already are left out, so each pick adds one. At least as many plain
    // tiles must remain as doubles are missing.
    std::erase_if(plain, [&](Cell cell) { return grid.at(cell)->isDouble; });
    random.shuffle(plain);
    for (const Cell cell : std::span{plain}.first(static_cast<std::size_t>(missing))) grid.at(cell)->isDouble = true;
}

std::string LetterField::text() const {
    std::string cells(grid.cells().size(), noTile);
    for (const Cell cell : grid.filledCells()) {
        const BoardLetter& tile = *grid.at(cell);
        cells[indexAlongRows(cell)] = tile.isDouble ? static_cast<char>(std::tolower(tile.letter)) : tile.letter;
    }
    return cells;
}

bool LetterField::load(std::string_view cells, std::vector<std::string> wordsPlayed) {
    if (cells.size() != grid.cells().size()) return false;
    BoardLetters loaded{boardColumns, grid.rows()};
    for (const Cell cell : loaded.cells()) {
        const char sign = cells[indexAlongRows(cell)];
        const bool isDouble = sign >= 'a' && sign <= 'z';
        if (isDouble || (sign >= 'A' && sign <= 'Z')) {
            loaded.put(cell, {.letter = static_cast<char>(std::toupper(sign)), .isDouble = isDouble, .id = nextId++});
        } else if (sign != noTile || settings.gaps == FieldRules::Gaps::Refill || loaded.at(cell + Cell{0, -1})) {
            // An empty cell is refused on a board that refills, and also beneath a tile, because
            // tiles fall and cannot hang over a gap.
            return false;
        }
    }
    if (doublesAlong(loaded, loaded.filledCells()) != settings.doubles) return false;
    grid = std::move(loaded);
    played = std::move(wordsPlayed);
    return true;
}

} // namespace quorbix
