/*
 * Checks how tables are parsed and looked up, then applies common rules to every .tsv file in the
 * content folder. The files are found by searching the folder, so a new table is tested without
 * being named here.
 */
#include "content/library.hpp"
#include "content/table.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace quorbix {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> allTables() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator{testLibrary().folder() / "content"}) {
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    }
    return files;
}

// Two spaces in a row are refused as well as blanks at either end, and so is an empty cell,
// although the parser itself would keep one.
bool isTidy(const std::string& cell) {
    return !cell.empty() && !cell.starts_with(' ') && !cell.ends_with(' ') && cell.find("  ") == std::string::npos;
}

// Turns everything but letters into spaces before splitting, so punctuation can't hide a word.
// "Don't stop" gives don, t and stop.
std::vector<std::string> lowerCaseWords(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char character) {
        return std::isalpha(character) != 0 ? static_cast<char>(std::tolower(character)) : ' ';
    });
    std::istringstream stream{text};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

TEST(Table, SkipsCommentsAndBlankLinesAndKeepsEveryCell) {
    // The input covers a comment, a Windows line end, an empty line and a line of blanks. A #
    // counts as a comment only at the start of a line, so "no #1" stays, and so does the empty
    // cell between two tabs.
    EXPECT_EQ(parseTable("# a\tb\none\ttwo words\r\n\n \t\nno #1\t\tlast"),
              (Table{{"one", "two words"}, {"no #1", "", "last"}}));
}

TEST(Library, ReportsAnAbsentTableOrColumn) {
    const Library& library = testLibrary();
    EXPECT_TRUE(library.has("guessing/riddles"));
    EXPECT_EQ(library.column("guessing/riddles", 1).back(), library.table("guessing/riddles").back().at(1));
    // Columns count from 0 and this table has two, so 2 is the first that is absent.
    EXPECT_THROW(library.column("guessing/riddles", 2), std::runtime_error);
    EXPECT_FALSE(library.has("guessing/absent"));
    EXPECT_THROW(library.table("guessing/absent"), std::runtime_error);
}

TEST(EveryTable, HasTheCommonForm) {
    const auto files = allTables();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        std::string header;
        std::getline(std::ifstream{file}, header);
        // The parser skips this line as a comment, so the first line is read separately here.
        EXPECT_THAT(header, testing::StartsWith("# "));

        std::set<Row> seen;
        for (const Row& row : readTable(file)) {
            EXPECT_TRUE(std::ranges::all_of(row, isTidy)) << "stray blank or empty cell: " << row.front();
            // Whole rows are compared, so a cell may repeat as long as another cell in the row
            // differs.
            EXPECT_TRUE(seen.insert(row).second) << "doubled row: " << row.front();
        }
        EXPECT_FALSE(seen.empty());
    }
}

TEST(EveryTable, IsFreeOfBlockedWords) {
    std::set<std::string> blocked;
    for (const Row& row : testLibrary().table("words/blocked")) blocked.insert(row.begin(), row.end());

    for (const fs::path& file : allTables()) {
        // This folder holds the table of blocked words itself, which would fail its own test.
        if (file.parent_path().filename() == "words") continue;
        for (const Row& row : readTable(file)) {
            for (const std::string& cell : row) {
                for (const std::string& word : lowerCaseWords(cell)) {
                    // Whole words are compared, so a longer word that merely contains a blocked
                    // one passes.
                    EXPECT_FALSE(blocked.contains(word)) << file << ": " << cell;
                }
            }
        }
    }
}

} // namespace
} // namespace quorbix
