// The chart of all scores recorded for one game.
#pragma once

#include "shell/app_shell.hpp"

namespace quorbix {

/// Opens the chart, "mcProgress", over the host, which should fill the stage.
void showProgress(Node& host, AppShell& shell, Game game);

/// Where the scores lie in a chart of 390 by 220, from its top left corner.
std::vector<Point> chartPoints(const std::vector<Score>& history);

} // namespace quorbix
