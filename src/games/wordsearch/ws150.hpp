// W-S 150: a word search of 150 levels, with a menu of them and a total of its own.
#pragma once

#include "games/wordsearch/search_end_panel.hpp"
#include "games/wordsearch/search_themes.hpp"
#include "games/wordsearch/ws150_store.hpp"

namespace quorbix {

class Ws150 final : public GameClip {
public:
    Ws150(Node& parent, AppShell& appShell);

    Ws150Store record;

    /// `level` counts from 1.
    const SearchTheme& categoryOf(int level) const { return categories.at(static_cast<std::size_t>(level - 1)); }
    SearchPalette palette() const { return record.isDark() ? darkSearchPalette : lightSearchPalette; }
    /// Fills a screen with the chosen background, under a head of this height.
    void addBackground(Node& host, double headHeight) const;

    void showLevels();
    void startLevel(int level);

private:
    std::vector<SearchTheme> categories;
    /// The menu of levels, or one level.
    Ref<Node> view;
};

} // namespace quorbix
