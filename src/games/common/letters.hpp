// What the word-building games share: how often a letter is dealt, what it is worth, and what counts as a word.
#pragma once

#include "content/dictionary.hpp"
#include "stage/random.hpp"

namespace quorbix {

/// What is dealt in the narrow band of Q: some games never deal that letter.
enum class BandLetter : char { Q = 'Q', E = 'E' };

inline constexpr std::size_t shortestWord = 3;

/// The letter at a place from 0 to 100 of the English letters laid end to end by their frequency.
char letterAt(double percent, BandLetter band);
char getLetteren(Random& random, BandLetter band);
/// Draws by frequency until the letter is neither a vowel nor Y.
char randomConsonant(Random& random);

/// 8 for anything but a capital.
int getPoints(char letter);
int sumOfPoints(std::string_view word);

constexpr bool isVowel(char letter) { return std::string_view{"AEIOU"}.find(letter) != std::string_view::npos; }
constexpr bool isVowelOrY(char letter) { return isVowel(letter) || letter == 'Y'; }

struct DealRules {
    int letters;
    int leastVowels;
    int mostVowels;
    BandLetter band = BandLetter::Q;
    bool (*countsAsVowel)(char) = isVowel;
};

/// Deals again and again until the vowels fit.
std::string randomLetters(Random& random, DealRules rules);

bool checkWord(const Dictionary& dictionary, std::string_view word);

} // namespace quorbix
