/*
 * Checks the dictionary that the games share: which words it accepts, which of them it calls
 * familiar, and which it refuses. Lookups and a full walk from the root use the real index, while
 * the last test damages a copy of it to see that loading fails with an exception.
 */
#include "content/dictionary.hpp"
#include "content/library.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace quorbix {
namespace {

namespace fs = std::filesystem;

// Counts the words at and below the cursor by trying all 26 letters at each step. A word that
// begins longer words, as CAT begins CATS, counts once for itself.
int countWords(Dictionary::Cursor cursor) {
    int count = cursor.isWord() ? 1 : 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (const auto next = cursor.next(letter)) count += countWords(*next);
    }
    return count;
}

TEST(Dictionary, AcceptsWidelyAndAsksNarrowly) {
    const Dictionary& dictionary = testLibrary().dictionary();
    // Upper, lower and mixed case must all find the same word.
    for (const char* word : {"house", "HOUSES", "Jumped"}) {
        EXPECT_TRUE(dictionary.isWord(word) && dictionary.isFamiliar(word)) << word;
    }
    // These are accepted when a player enters them but aren't familiar. Both spellings of a word
    // are taken.
    for (const char* word : {"colour", "color", "realise", "realize", "zymurgy", "abortion"}) {
        EXPECT_TRUE(dictionary.isWord(word) && !dictionary.isFamiliar(word)) << word;
    }
    for (const char* text : {"", "hous", "housez", "london", "dog's", "ice cream", "cs", "kb"}) {
        EXPECT_FALSE(dictionary.isWord(text)) << text;
    }
    EXPECT_TRUE(dictionary.isWord("cafe"));
    // The margin leaves room for small changes to the word list but catches an index that has lost
    // a large part.
    EXPECT_NEAR(countWords(dictionary.root()), 245'000, 10'000);
}

TEST(Dictionary, RefusesEveryFormOfABlockedWord) {
    for (const Row& row : testLibrary().table("words/blocked")) {
        for (const std::string& word : row) EXPECT_FALSE(testLibrary().dictionary().isWord(word)) << word;
    }
}

TEST(Dictionary, ListsFamiliarWordsOfTheGivenLengthsInOrder) {
    const auto words = testLibrary().dictionary().familiarWords(3, 4);
    EXPECT_THAT(words, testing::IsSupersetOf({"ACE", "CAT", "CATS", "ZOO"}));
    EXPECT_THAT(words, testing::Each(testing::SizeIs(testing::AnyOf(3U, 4U))));
    EXPECT_THAT(words, testing::Not(testing::Contains("ADZE")));
    EXPECT_TRUE(std::ranges::is_sorted(words));
}

TEST(Dictionary, RefusesAnIndexThatIsCutOffForeignOrAbsent) {
    const fs::path copy = fs::path{testing::TempDir()} / ("quorbix-index-" + std::to_string(::getpid()));
    fs::copy_file(testLibrary().folder() / "dictionary.bin", copy, fs::copy_options::overwrite_existing);
    // The same copy is cut shorter each time, so the sizes must run from large to small; growing
    // it again would fill it with zeros.
    for (const auto size : {fs::file_size(copy) / 2, std::uintmax_t{5}, std::uintmax_t{0}}) {
        fs::resize_file(copy, size);
        EXPECT_THROW(Dictionary{copy}, std::runtime_error) << size;
    }
    fs::remove(copy);
    EXPECT_THROW(Dictionary{copy}, std::runtime_error);
    // This file exists and can be read, but it isn't an index.
    EXPECT_THROW(Dictionary{testLibrary().folder() / "content/guessing/jokes.tsv"}, std::runtime_error);
}

} // namespace
} // namespace quorbix
