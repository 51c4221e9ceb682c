/*
 * Picks letters for newly opened cards by how many vowels already lie open, and tests words
 * against a table of refused ones.
 */
#include "games/wordbuild/card_rules.hpp"

#include "games/common/letters.hpp"
#include "ui/text.hpp"

#include <algorithm>

namespace quorbix {

std::string revealedLetters(Random& random, std::string_view stillOpen, std::size_t count) {
    constexpr int mostSteered = 3;
    const auto open = std::ranges::count_if(stillOpen, isVowelOrY);
    // With 1 vowel open and 3 drawn, the first 2 letters are vowels and the rest consonants. With
    // 3 open, all are consonants; above that, letters are drawn unsteered.
    const auto wanted = random.between(2, 3) - open;

    std::string letters;
    while (letters.size() < count) {
        if (open > mostSteered) {
            letters += getLetteren(random, BandLetter::Q);
        } else {
            letters += std::ssize(letters) < wanted ? random.pick(std::string_view{"AEIOU"}) : randomConsonant(random);
        }
    }
    return letters;
}

bool CardBlockList::refuses(std::string_view word) const {
    const std::string lower = toLower(word);
    // A stem refuses any word that contains it, other rows just the exact word.
    return std::ranges::any_of(rows, [&](const Row& row) {
        return row.at(0) == "stem" ? lower.find(row.at(1)) != std::string::npos : lower == row.at(1);
    });
}

} // namespace quorbix
