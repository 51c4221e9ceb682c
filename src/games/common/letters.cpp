/*
 * Deals letters by their frequency in English and scores them, both from one table. A random
 * number picks the row whose share of the percentage scale it falls in. Whole sets of letters are
 * redrawn until their vowel count fits the rules, and a single consonant is dealt as a set of one
 * with no vowels allowed.
 */
#include "games/common/letters.hpp"

#include <algorithm>
#include <array>

namespace quorbix {

namespace {

struct LetterRow {
    char letter;
    // The rows must stay in rising order of bound, since letterAt searches them by halves.
    double bound; ///< the share of this letter and of all before it, in percent
    int points;
};

// clang-format off
constexpr auto letterTable = std::to_array<LetterRow>({
    {'E', 12.2, 1},   {'T', 21.12, 2},  {'A', 29.24, 2},  {'O', 36.92, 3},  {'I', 44.23, 4},  {'N', 51.18, 5},
    {'S', 57.46, 5},  {'R', 63.48, 6},  {'H', 69.4, 6},   {'D', 73.72, 7},  {'L', 77.7, 7},   {'U', 80.58, 8},
    {'C', 83.29, 8},  {'M', 85.9, 8},   {'F', 88.2, 8},   {'Y', 90.31, 9},  {'W', 92.4, 9},   {'G', 94.43, 9},
    {'P', 96.25, 9},  {'B', 97.74, 9},  {'V', 98.85, 9},  {'K', 99.54, 10}, {'X', 99.71, 10}, {'Q', 99.82, 10},
    {'J', 99.92, 10}, {'Z', 100, 10},
});
// clang-format on

} // namespace

char letterAt(double percent, BandLetter band) {
    // Takes the first row whose bound isn't below the percentage: 50 lies above I's 44.23 and
    // within N's 51.18, so it gives N. The cap at 100 keeps the search from running off the end of
    // the table.
    const char letter = std::ranges::lower_bound(letterTable, std::min(percent, 100.0), {}, &LetterRow::bound)->letter;
    return letter == 'Q' ? static_cast<char>(band) : letter;
}

char getLetteren(Random& random, BandLetter band) { return letterAt(random.unit() * 100, band); }

char randomConsonant(Random& random) {
    return randomLetters(random, {.letters = 1, .leastVowels = 0, .mostVowels = 0, .countsAsVowel = isVowelOrY})[0];
}

int getPoints(char letter) {
    constexpr int otherPoints = 8;
    // The table isn't sorted by letter, so this search goes row by row.
    const auto* row = std::ranges::find(letterTable, letter, &LetterRow::letter);
    return row != letterTable.end() ? row->points : otherPoints;
}

// CAT gives 8 + 2 + 2 = 12; an empty word gives 0.
int sumOfPoints(std::string_view word) {
    int sum = 0;
    for (const char letter : word) sum += getPoints(letter);
    return sum;
}

std::string randomLetters(Random& random, DealRules rules) {
    // Far more tries than any game's rules need; the bound is there for rules that no deal can meet.
    constexpr int mostDeals = 10'000;
    std::string letters(rules.letters, ' ');
    for (int deal = 0; deal < mostDeals; ++deal) {
        for (char& letter : letters) letter = getLetteren(random, rules.band);
        const auto vowels = std::ranges::count_if(letters, rules.countsAsVowel);
        if (vowels >= rules.leastVowels && vowels <= rules.mostVowels) break;
    }
    // If no try met the limits, the last deal is returned as it stands.
    return letters;
}

// The length is checked first, so words of one or two letters fail without a lookup.
bool checkWord(const Dictionary& dictionary, std::string_view word) {
    return word.size() >= shortestWord && dictionary.isWord(word);
}

} // namespace quorbix
