// What goes to the server of the lists, and what comes back. docs/web.md has the forms.
#pragma once

#include "services/leaderboard.hpp"

namespace quorbix {

enum class Period { AllTime, Today, Yesterday };

struct LeaderboardRow {
    std::string nick;
    std::string score; ///< as the server wrote it
};

WebRequest submitRequest(const AppShell& shell, ScoreList list, const std::string& nickname, Score score);
WebRequest listRequest(const AppShell& shell, ScoreList list, Period period);

/// These values of each row, up to the first row that lacks one, and no more rows than the reply says it has.
Table parseRows(std::string_view reply, const std::vector<std::string_view>& names);
std::vector<LeaderboardRow> parseList(std::string_view reply);

/// Nothing unless the text is digits alone, with or without white space around them.
std::optional<int> wholeNumberOf(std::string_view text);

/// A random decimal below `limit`, which keeps caches from answering a request.
std::string cacheBreaker(const AppShell& shell, double limit = 1);

} // namespace quorbix
