/*
 * Checks the letter helpers that word games build on: choosing a letter from a percentage,
 * scoring, looking up words and dealing with a set number of vowels.
 */
#include "content/library.hpp"
#include "games/common/letters.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

TEST(Letters, BoundBelongsToItsLetterAndTheBandLetterStandsForQ) {
    EXPECT_EQ(letterAt(12.2, BandLetter::Q), 'E');
    // The bound 12.2 is inclusive, so the smallest step above it already gives the next letter.
    EXPECT_EQ(letterAt(12.21, BandLetter::Q), 'T');
    EXPECT_EQ(letterAt(99.8, BandLetter::Q), 'Q');
    EXPECT_EQ(letterAt(99.8, BandLetter::E), 'E');
    EXPECT_EQ(letterAt(99.95, BandLetter::Q), 'Z');
}

TEST(Letters, PointsAndWords) {
    EXPECT_EQ(sumOfPoints("CAT"), 8 + 2 + 2);
    EXPECT_EQ(getPoints('q'), 8);
    EXPECT_TRUE(checkWord(testLibrary().dictionary(), "CAT"));
    EXPECT_FALSE(checkWord(testLibrary().dictionary(), "AT"));
}

TEST(Letters, EveryDealHasTheVowelsAskedFor) {
    // A fixed seed deals the same 500 hands in each run, so a failure can be repeated.
    Random random{1};
    for (int i = 0; i < 500; ++i) {
        const std::string letters = randomLetters(random, {10, 3, 4});
        EXPECT_THAT(std::ranges::count_if(letters, isVowel), testing::AnyOf(3, 4)) << letters;
    }
}

} // namespace
} // namespace quorbix
