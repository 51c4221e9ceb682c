// Where the word searches get their words: the English categories, and the themes of the chosen language.
#pragma once

#include "games/wordsearch/search_grid.hpp"
#include "shell/app_shell.hpp"

namespace quorbix {

/// All in capitals.
struct SearchTheme {
    std::string title;
    std::vector<std::string> words;
    std::string filler{SearchGrid::englishLetters};
};

/// The most everyday ones come first.
std::vector<SearchTheme> searchCategories(const Library& library);

/// `language` counts from 1, in the order of the language picker.
std::vector<SearchTheme> searchThemes(const Library& library, int language);
/// One of the chosen language's themes.
SearchTheme drawSearchTheme(AppShell& shell);

/// A title of more than 20 characters becomes those and the mark.
std::string cutTitle(const std::string& title, std::string_view mark);

/// Deals again, within bounds, until the grid holds as many words as its rules allow.
SearchGrid dealFullGrid(SearchGridRules rules, const SearchTheme& theme, Random& random);

} // namespace quorbix
