/*
 * Checks the word tables themselves, on which the spelling games and their tests rely. A row of
 * the spelling table holds the right form first and then one or two misspellings. The other table
 * feeds the hidden word games.
 */
#include "content/library.hpp"
#include "games/spelling/speller.hpp"
#include "ui/text.hpp"

namespace quorbix {
namespace {

bool isLetters(const std::string& word, std::size_t least, std::size_t most) {
    return word.size() >= least && word.size() <= most &&
           std::ranges::all_of(word, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

TEST(SpellingTables, EveryFormStandsOnceAndNoMisspellingIsAWord) {
    const Table rows = testLibrary().table("spelling/words");
    // Shared by all rows, so a misspelling may not turn up under another word either.
    std::set<std::string> seen;
    std::size_t letters = 0;
    std::size_t withThreeForms = 0;
    for (const Row& row : rows) {
        const std::string word = toLower(row[0]);
        SCOPED_TRACE(word);
        // Stops the test at a row of another size, as row.size() - 2 below would wrap around for a
        // single cell.
        ASSERT_THAT(row.size(), testing::AnyOf(2, 3));
        // Names are in no dictionary.
        EXPECT_TRUE(word != row[0] || testLibrary().dictionary().isWord(word));
        // SPELLING TEST takes three options from the word's own letters.
        EXPECT_GE(std::set(word.begin(), word.end()).size(), 3U);
        for (const std::string& cell : row) {
            const std::string form = toLower(cell);
            // Rows of three forms keep to 4 to 12 letters. Rows of two may reach 14, and their
            // misspelling may be as short as 3.
            EXPECT_TRUE(row.size() == 3 ? isLetters(form, 4, 12) : isLetters(form, form == word ? 4 : 3, 14));
            EXPECT_TRUE(seen.insert(form).second) << form;
            EXPECT_TRUE(form == word || !testLibrary().dictionary().isWord(form)) << form;
        }
        letters += word.size();
        withThreeForms += row.size() - 2;
    }
    EXPECT_GE(rows.size(), 1319U);
    EXPECT_GE(withThreeForms, 320U);
    // The mean length has to stay between 7.75 and 8.25 letters.
    EXPECT_NEAR(static_cast<double>(letters) / static_cast<double>(rows.size()), 8, 0.25);
}

TEST(SpellingTables, HiddenWordsAreFamiliarAndFitTheBoard) {
    const std::vector<std::string> words = testLibrary().column("spelling/hidden_words");
    // The set cannot be larger than the list, so this holds just when no word stands twice and
    // there are at least 842.
    EXPECT_GE(std::set(words.begin(), words.end()).size(), std::max<std::size_t>(words.size(), 842));
    for (const std::string& word : words) {
        EXPECT_TRUE(isLetters(word, 4, 8) && testLibrary().dictionary().isFamiliar(word)) << word;
    }
}

} // namespace
} // namespace quorbix
