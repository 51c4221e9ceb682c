/*
 * Checks the quiz tables themselves rather than the play. Every entry of uses is run through two
 * tests: one looks at the number of rows, their shape and repeated texts, the other draws the
 * texts in the game that shows them and measures their size. A last test looks for definitions
 * that contain their own word.
 */
#include "content/library.hpp"
#include "support/quiz_player.hpp"
#include "ui/text.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::IsEmpty;

constexpr double readableSize = 16;

struct Use {
    Game game;
    std::string_view table;
    std::size_t leastRows;
    bool isPairs = false; ///< any rows can meet as options, so no text may stand twice
};

// Found by GoogleTest through the type's namespace; it makes a failure name the table instead of
// printing raw bytes.
void PrintTo(const Use& use, std::ostream* out) { *out << use.table; }

class QuizTable : public testing::TestWithParam<Use> {};

TEST_P(QuizTable, HasEnoughRowsAndNoDoubles) {
    const Use use = GetParam();
    const Table table = testLibrary().table(use.table);
    EXPECT_GE(table.size(), use.leastRows);
    std::set<std::string> unique;
    for (const Row& row : table) {
        SCOPED_TRACE(row[0]);
        // A pair is two texts; other rows hold a question and two or three options.
        ASSERT_TRUE(use.isPairs ? row.size() == 2 : row.size() == 3 || row.size() == 4);
        std::set<std::string> options;
        EXPECT_TRUE(unique.insert(toUpper(row[0])).second);
        for (std::size_t cell = 1; cell < row.size(); ++cell) {
            // In pair tables the second text joins the set for the whole table, so it may equal
            // neither another second text nor a first one. Elsewhere the set is new for each row,
            // and an option may return under another question. Upper case is compared because that
            // is how the texts are shown.
            EXPECT_TRUE(!row[cell].empty() && (use.isPairs ? unique : options).insert(toUpper(row[cell])).second);
        }
    }
}

TEST_P(QuizTable, EveryRowIsReadableOnScreen) {
    const Use use = GetParam();
    const bool isCards = use.game == Game::FindPairs;
    std::vector<std::string> questions;
    std::vector<std::string> options;
    // Takes a copy of the row, as its cells may be swapped below.
    for (Row row : testLibrary().table(use.table)) {
        // This game asks with the definition and offers the words, so the columns change places.
        if (use.game == Game::WordQuiz2) std::swap(row[0], row[1]);
        // With room for what the definition quizzes put around a question.
        questions.push_back(toUpper(row[0]) + (use.isPairs && !isCards ? " ..." : ""));
        std::transform(row.begin() + 1, row.end(), std::back_inserter(options), toUpper);
    }
    // The wait lets the intro pass, so that the fields to be measured are on the screen. Cards
    // show words and synonyms in the same kind of field, hence one name for both lists.
    Player player{use.game};
    player.wait(1500ms);
    EXPECT_THAT(textsDrawnBelow(readableSize, player, isCards ? "tf" : "tf_text", questions), IsEmpty());
    EXPECT_THAT(textsDrawnBelow(readableSize, player, isCards ? "tf" : "tf_word", options), IsEmpty());
}

// The word tables are listed once for each game, because the two games put different columns into
// the question field.
constexpr std::array uses{
    Use{Game::ValentinesQuiz, "quiz/valentine", 73},
    Use{Game::EasterQuiz, "quiz/easter", 78},
    Use{Game::HalloweenQuiz, "quiz/halloween", 89},
    Use{Game::XmasQuiz, "quiz/christmas", 110},
    Use{Game::MovieQuiz, "quiz/movies", 186},
    Use{Game::CapitalCities, "quiz/capitals", 123},
    Use{Game::ThanksgivingQuiz, "quiz/thanksgiving", 103},
    Use{Game::WordQuiz1, "quiz/word_quiz_1", 493, true},
    Use{Game::WordQuiz1, "quiz/word_quiz_2", 490, true},
    Use{Game::WordQuiz1, "quiz/word_quiz_3", 579, true},
    Use{Game::WordQuiz2, "quiz/word_quiz_1", 493, true},
    Use{Game::WordQuiz2, "quiz/word_quiz_2", 490, true},
    Use{Game::WordQuiz2, "quiz/word_quiz_3", 579, true},
    Use{Game::Idioms, "quiz/idioms", 229, true},
    Use{Game::FindPairs, "common/synonyms", 422, true},
};

INSTANTIATE_TEST_SUITE_P(All, QuizTable, testing::ValuesIn(uses));

TEST(WordQuizTables, NoDefinitionGivesItsWordAway) {
    for (int tier = 1; tier <= 3; ++tier) {
        for (const Row& row : testLibrary().table(numbered("quiz/word_quiz_", tier))) {
            // The space in front ties the match to the start of a word: for "cat" it finds "a cat"
            // and "a category", but not "locate".
            EXPECT_THAT(toLower(row[1]), testing::Not(testing::HasSubstr(" " + row[0])));
        }
    }
}

} // namespace
} // namespace quorbix
