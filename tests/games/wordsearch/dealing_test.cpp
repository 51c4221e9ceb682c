/*
 * Checks the word tables of the search games and the three ways of laying words out: the search
 * grid, the crossword and the fill-in. Most tests run through the themes of all 22 languages and
 * deal several boards for each. They rebuild the result from the cells or lines and compare it
 * with the words, so a misplaced letter shows up.
 */
#include "games/wordsearch/crossword.hpp"
#include "games/wordsearch/fill_in.hpp"
#include "games/wordsearch/search_themes.hpp"
#include "hosts/common/cairo_typesetter.hpp"
#include "search_player.hpp"
#include "ui/text.hpp"

#include <set>

namespace quorbix {
namespace {

using namespace testing;

constexpr int dealsPerTheme = 3;

void forEveryTheme(const std::function<void(const SearchTheme&)>& check) {
    for (int language = 1; language <= 22; ++language) {
        const std::vector<SearchTheme> themes = searchThemes(testLibrary(), language);
        EXPECT_GE(themes.size(), 15U);
        for (const SearchTheme& topic : themes) {
            // Names the theme in a failure, since one check runs for hundreds of them.
            SCOPED_TRACE(topic.title);
            check(topic);
        }
    }
}

TEST(SearchTables, ThemesHoldTwentyWordsInTheirOwnLetters) {
    CairoTypesetter fonts{testLibrary().folder() / "fonts"};
    forEveryTheme([&](const SearchTheme& topic) {
        EXPECT_TRUE(fonts.canSet(topic.title + topic.filler));
        Random random{1};
        EXPECT_EQ(initWords(topic.words, 9, random).size(), 20U);
        for (const std::string& word : topic.words) {
            // Letters are compared as strings, since one letter can take several bytes. A word
            // with a letter that the filler lacks would stand out on the board.
            for (const std::string& letter : characters(word)) EXPECT_THAT(topic.filler, HasSubstr(letter)) << word;
        }
    });
}

TEST(SearchTables, EveryLevelHasWordsEnoughAndEveryDefinitionItsOwnWord) {
    const std::vector<SearchTheme> categories = searchCategories(testLibrary());
    ASSERT_GE(categories.size(), 151U);
    Random random{1};
    for (const SearchTheme& category : categories) {
        EXPECT_GE(initWords(category.words, 7, random).size(), 11U) << category.title;
        EXPECT_LE(category.title.size(), 14U);
    }
    const std::vector<std::string> defined = testLibrary().column("common/definitions");
    EXPECT_GE(defined.size(), 336U);
    // Equal sizes mean that no defined word was dropped from the list.
    EXPECT_EQ(initWords(defined, 12, random).size(), defined.size());
}

TEST(SearchGrid, EveryThemeFillsABoardWithWordsThatCanBeRead) {
    Random random{2};
    forEveryTheme([&](const SearchTheme& topic) {
        for (int deal = 0; deal < dealsPerTheme; ++deal) {
            const SearchGrid grid = dealFullGrid({9, 11, 12}, topic, random);
            ASSERT_THAT(grid.usedTexts(), AllOf(SizeIs(12), IsSubsetOf(topic.words)));
            // Reading the cells along the word's line must give back its text, even where words
            // cross.
            for (const SearchWord& word : grid.usedWords()) ASSERT_EQ(grid.getSelectedWord(word.line), word.text);
        }
    });
}

TEST(SearchGrid, WordsRunInAllEightDirectionsAndThoseTooLongAreDropped) {
    Random random{3};
    std::set<Cell> directions;
    for (int deal = 0; deal < 100; ++deal) {
        const SearchGrid grid{{4, 4, 2}, {"ELEPHANT", "CAT"}, random};
        ASSERT_THAT(grid.usedTexts(), ElementsAre("CAT"));
        const auto [start, end] = grid.usedWords()[0].line;
        // CAT spans three cells, so each difference is -2, 0 or 2. That leaves exactly eight
        // possible pairs, one for each direction.
        directions.insert({end.col - start.col, end.row - start.row});
    }
    EXPECT_EQ(directions.size(), 8U);
}

/// Every run of two letters or more, across and down.
std::vector<std::string> runsOf(const std::map<Cell, std::string>& letters) {
    std::vector<std::string> runs;
    for (const auto& [start, first] : letters) {
        for (const Cell step : {Cell{1, 0}, Cell{0, 1}}) {
            // A run starts where no letter comes before and one follows. Letters in columns 0 to 2
            // thus give one run from column 0, not another from column 1.
            if (letters.contains(start + Cell{-step.col, -step.row}) || !letters.contains(start + step)) continue;
            runs.emplace_back();
            for (Cell at = start; letters.contains(at); at = at + step) runs.back() += letters.at(at);
        }
    }
    return runs;
}

TEST(Crossword, EveryThemeGivesEightToTwelveWordsAndNoStrayRuns) {
    Random random{4};
    forEveryTheme([&](const SearchTheme& topic) {
        for (int deal = 0; deal < dealsPerTheme; ++deal) {
            std::map<Cell, std::string> letters;
            std::vector<std::string> words;
            for (const SearchWord& word : layCrossword(topic.words, random)) {
                const std::size_t cellsBefore = letters.size();
                const std::vector<std::string> spelling = characters(word.text);
                for (std::size_t i = 0; const Cell cell : word.line.cells()) letters[cell] = spelling.at(i++);
                // A shared cell is already in the map, so a crossing word adds fewer cells than it
                // has letters. From 10 cells, a word of five that crosses once leads to 14.
                ASSERT_TRUE(words.empty() || letters.size() < cellsBefore + spelling.size()) << "crosses nothing";
                words.push_back(word.text);
            }
            ASSERT_THAT(words, SizeIs(AllOf(Ge(8U), Le(12U))));
            // Words laid side by side would form extra runs, so the runs must be exactly the words
            // laid.
            ASSERT_THAT(runsOf(letters), UnorderedElementsAreArray(words));
        }
    });
}

TEST(FillIn, AnyFillingThatAgreesWinsAndTheGivenWordStays) {
    FillIn puzzle{
        {{"TOAST", {{0, 0}, {4, 0}}}, {"TEA", {{0, 0}, {0, 2}}}, {"TIN", {{4, 0}, {4, 2}}}, {"ANT", {{2, 0}, {2, 2}}}}};
    // TOAST is given and sets the first letters of the others: T, A and T. ANT and TEA cannot
    // trade places, and a word of three letters does not fit five cells, but TEA and TIN can be
    // swapped.
    EXPECT_FALSE(puzzle.fits(3, 1));
    EXPECT_FALSE(puzzle.fits(0, 1));
    ASSERT_TRUE(puzzle.fits(1, 2));
    puzzle.place(1, 2);
    puzzle.place(2, 1);
    puzzle.place(3, 3);
    EXPECT_TRUE(puzzle.isComplete());

    // The first call removes the word placed through the corner. The second finds only the given
    // TOAST there, so its T stays while the cell below is empty.
    EXPECT_TRUE(puzzle.takeBack({0, 0}));
    EXPECT_FALSE(puzzle.takeBack({0, 0}));
    EXPECT_EQ(puzzle.letterAt({0, 0}) + puzzle.letterAt({0, 1}), "T");
}

} // namespace
} // namespace quorbix
