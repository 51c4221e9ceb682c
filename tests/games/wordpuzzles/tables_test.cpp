/*
 * Checks the word tables that the puzzles are dealt from, so that bad content fails here and not
 * in a game. The rules mirror what the puzzles need: sentences that can be told apart by their
 * words, gaps with distinct options, complete anagram sets and categories that cannot run dry.
 * Minimum sizes guard against a table that shrinks.
 */
#include "content/library.hpp"
#include "support/player.hpp"
#include "ui/text.hpp"

#include <gmock/gmock.h>

#include <regex>

namespace quorbix {
namespace {

std::string sorted(std::string letters) {
    std::ranges::sort(letters);
    return letters;
}

TEST(WordPuzzleTables, SentencesAreLongEnoughForTheTopChallengeAndNoTwoShareTheirWords) {
    // Six to ten words with single spaces, closed by a full stop or a question mark.
    const std::regex form{"[A-Za-z]+( [A-Za-z]+){5,9}[.?]"};
    // A multiset ignores order, so "are you here" and "you are here" collide. Two such sentences
    // would put the same word tiles on the board.
    std::set<std::multiset<std::string>> seen;
    for (const std::string& sentence : testLibrary().column("wordpuzzles/sentences")) {
        EXPECT_TRUE(std::regex_match(sentence, form)) << sentence;
        const std::vector<std::string> words = split(toUpper(sentence.substr(0, sentence.size() - 1)), " ");
        EXPECT_TRUE(seen.emplace(words.begin(), words.end()).second) << sentence;
    }
    EXPECT_GE(seen.size(), 256U);
}

TEST(WordPuzzleTables, PrepositionSentencesHaveOneGapAndDifferentOptions) {
    const std::regex form{"[^_]+ ___ [^_]+"};
    std::set<std::string> seen;
    for (const Row& row : testLibrary().table("wordpuzzles/prepositions")) {
        EXPECT_TRUE(std::regex_match(row[0], form) && seen.insert(row[0]).second) << row[0];
        // A row holds the sentence, the answer and at least two other options, with no repeats.
        EXPECT_TRUE(row.size() >= 4 && std::set(row.begin(), row.end()).size() == row.size()) << row[0];
    }
    EXPECT_GE(seen.size(), 205U);
}

TEST(WordPuzzleTables, AnagramSetsHoldEveryFamiliarAnagram) {
    const Dictionary& dictionary = testLibrary().dictionary();
    std::map<std::string, Row> sets;
    std::map<std::size_t, int> setsByLength;
    for (const Row& set : testLibrary().table("wordpuzzles/anagrams")) {
        // Sorted letters are the key, as tea and eat both give aet. A second set with the same key
        // would split one group of anagrams.
        EXPECT_TRUE(sets.emplace(sorted(set[0]), set).second && set.size() >= 3 && set.size() <= 6) << set[0];
        for (const std::string& word : set)
            EXPECT_TRUE(sorted(word) == sorted(set[0]) && dictionary.isWord(word)) << word;
        ++setsByLength[set[0].size()];
    }
    for (const auto& [length, least] : {std::pair{4, 35}, {5, 34}, {6, 20}}) EXPECT_GE(setsByLength[length], least);
    for (const std::string& word : dictionary.familiarWords(4, 6)) {
        const auto set = sets.find(sorted(toLower(word)));
        // A familiar word that shares its letters with a set must be in it, or a player could
        // spell it and be refused. Words without a set pass.
        EXPECT_TRUE(set == sets.end() || std::ranges::count(set->second, toLower(word)) == 1) << word;
    }
}

TEST(WordPuzzleTables, EveryCategoryServesTheHuntAndYieldsFiveLinksInAnyOrder) {
    const auto halvesOf = [](const std::string& word) {
        // An odd letter goes to the second half: TIGER splits into TI and GER. A word of two equal
        // halves gives a set of one, which the check below rejects.
        return std::set{word.substr(0, word.size() / 2), word.substr(word.size() / 2)};
    };
    for (const Row& row : testLibrary().table("common/categories")) {
        const Row words(row.begin() + 1, row.end());
        EXPECT_GE(std::ranges::count_if(words, [](auto& word) { return word.size() >= 4 && word.size() <= 8; }), 4);

        // A word that is taken rules out all that share a half with it, and any four must leave a fifth.
        std::vector<std::ptrdiff_t> ruledOut;
        for (const std::string& word : words) {
            const std::set<std::string> halves = halvesOf(word);
            EXPECT_EQ(halves.size(), 2U) << word;
            ruledOut.push_back(std::ranges::count_if(words, [&](const std::string& other) {
                return std::ranges::any_of(halvesOf(other), [&](auto& half) { return halves.contains(half); });
            }));
        }
        std::ranges::sort(ruledOut, std::greater{});
        // The four largest counts are the worst case, and each includes the word itself. With 3,
        // 2, 2 and 1 at most 8 words are gone, so 9 are enough for a fifth link.
        EXPECT_LT(ruledOut[0] + ruledOut[1] + ruledOut[2] + ruledOut[3], std::ssize(words)) << row[0];
    }
}

} // namespace
} // namespace quorbix
