// What goes to the leaderboard server, and what comes back. docs/web.md has the forms.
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

/// The rows up to the first that is absent, and no more than the reply says it has.
std::vector<LeaderboardRow> parseList(std::string_view reply);

} // namespace quorbix
