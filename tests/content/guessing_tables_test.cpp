/*
 * Checks the tables behind the guessing and unscrambling games against the limits that those games
 * set: how long texts, words and names may be, which characters they may hold and how many rows
 * there must be at least. Both tests reduce a text to its sorted letters, once to count the
 * different ones and once to find anagrams.
 */
#include "content/library.hpp"
#include "support/player.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

namespace quorbix {
namespace {

/// The letters of a text in upper case and alphabetical order.
std::string sortedLetters(std::string_view text) {
    std::string letters;
    for (const unsigned char character : text) {
        // The character is read as unsigned because isalpha and toupper are undefined for negative
        // values.
        if (std::isalpha(character) != 0) letters += static_cast<char>(std::toupper(character));
    }
    std::ranges::sort(letters);
    return letters;
}

TEST(GuessingTables, HiddenTextsFitTheBoardAndLeaveKeysToMiss) {
    struct Case {
        const char* table;
        std::size_t rows, shortest, longest, longestWord;
    };
    // Of the 26 letters, this leaves at least four that are wrong guesses.
    constexpr std::size_t mostDifferentLetters = 22;
    for (const Case& limits :
         {Case{"guessing/jokes", 104, 39, 118, 12}, Case{"guessing/riddles", 128, 3, 21, 12},
          Case{"guessing/laws", 231, 25, 138, 15}, Case{"guessing/quotations", 516, 20, 137, 13}}) {
        const auto texts = testLibrary().column(limits.table);
        EXPECT_GE(texts.size(), limits.rows) << limits.table;

        // Punctuation counts towards the length of a word. The whole pattern allows just one space
        // between words and none at the ends, and no digits.
        const std::string word = "[A-Za-z,.;:!?'-]{1," + std::to_string(limits.longestWord) + "}";
        const std::regex words{word + "( " + word + ")*"};
        for (const std::string& text : texts) {
            EXPECT_TRUE(text.size() >= limits.shortest && text.size() <= limits.longest) << text;
            EXPECT_TRUE(std::regex_match(text, words)) << text;
            const std::string letters = sortedLetters(text);
            // The set drops repeated letters, so its size is the number of different ones.
            EXPECT_LE(std::set(letters.begin(), letters.end()).size(), mostDifferentLetters) << text;
        }
    }
}

TEST(GuessingTables, NamesFitTheRackAndUnscrambleOneWay) {
    const std::regex rackWord{"[A-Za-z]{3,8}"};
    for (const auto& [table, rows] : {std::pair{"common/animals", 111U}, std::pair{"common/countries", 101U},
                                      std::pair{"wordpuzzles/fruits_and_vegetables", 58U}}) {
        std::set<std::string> racks;
        for (const std::string& name : testLibrary().column(table)) {
            EXPECT_TRUE(std::regex_match(name, rackWord)) << name;
            // Two names with the same letters could not be told apart on the rack. LEMON and MELON
            // both sort to ELMNO, so the second would be refused here.
            EXPECT_TRUE(racks.insert(sortedLetters(name)).second) << name << " is an anagram of another name";
        }
        EXPECT_GE(racks.size(), rows) << table;
    }
}

} // namespace
} // namespace quorbix
