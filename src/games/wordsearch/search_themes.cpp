/*
 * Turns library tables into themes and deals grids from them. A row holds a title followed by its
 * words; the themes of a language also take their filler letters from the alphabet table, while
 * the categories keep the English ones. dealFullGrid() then trades long words for a better chance
 * of a full grid.
 */
#include "games/wordsearch/search_themes.hpp"

#include "services/language.hpp"
#include "services/panel_parts.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr std::size_t spareWords = 3;
constexpr int mostDeals = 60;

SearchTheme themeOf(const Row& row) { return {row.at(0), {row.begin() + 1, row.end()}}; }

} // namespace

std::vector<SearchTheme> searchCategories(const Library& library) {
    std::vector<SearchTheme> categories;
    for (Row& row : library.table("common/categories")) {
        for (std::string& cell : row) cell = toUpper(cell);
        categories.push_back(themeOf(row));
    }
    return categories;
}

std::vector<SearchTheme> searchThemes(const Library& library, int language) {
    // Language 1 is row 0. The row's first cell completes the name of the themes table, and its
    // second holds the filler. An unknown language throws.
    const Row alphabet = library.table("wordsearch/alphabets").at(static_cast<std::size_t>(language - 1));
    std::vector<SearchTheme> themes;
    // These are stored in capitals, since each language has its own way to make them.
    for (const Row& row : library.table("wordsearch/themes_" + alphabet.at(0))) {
        themes.emplace_back(themeOf(row)).filler = alphabet.at(1);
    }
    return themes;
}

SearchTheme drawSearchTheme(AppShell& shell) {
    const std::vector<SearchTheme> themes = searchThemes(shell.library, currentLang(shell).number);
    return shell.random().pick(themes);
}

std::string cutTitle(const std::string& title, std::string_view mark) {
    constexpr std::size_t longestTitle = 20;
    std::string shown = firstCharacters(title, longestTitle);
    // Only a title that was cut differs from its beginning, so one of exactly 20 characters gets
    // no mark.
    if (shown != title) shown += mark;
    return shown;
}

SearchGrid dealFullGrid(SearchGridRules rules, const SearchTheme& theme, Random& random) {
    std::vector<std::string> words = theme.words;
    const auto length = [](const std::string& word) { return characters(word).size(); };
    for (int deal = 1;; ++deal) {
        SearchGrid grid{rules, words, random, theme.filler};
        // The sixtieth deal is returned even if it is not full, so callers must not count on the
        // word limit being reached.
        if (grid.isFull() || deal == mostDeals) return grid;
        // The longest words take the room of the others.
        if (words.size() > rules.wordLimit + spareWords) words.erase(std::ranges::max_element(words, {}, length));
    }
}

} // namespace quorbix
