// The chart of all scores recorded for one game.
#pragma once

#include "shell/app_shell.hpp"

namespace quorbix {

/// Opens the chart, "mcProgress", over the host, which should fill the stage.
void showProgress(Node& host, AppShell& shell, Game game);

/// Where the scores lie in a chart of 390 by 220, from its top left corner.
std::vector<Point> chartPoints(const std::vector<Score>& history);

struct ChartMarks {
    std::vector<Point> line;
    std::vector<Rect> markers;
};

/// A marker of that side on each point, and the line through them all, while the line has room for each. Past
/// that, within each width of the line, the line passes only its first, last, highest and lowest points, and the
/// markers that overlap are one: they look the same, and a history of any length is drawn at once.
ChartMarks chartMarks(const std::vector<Point>& points, double side);

} // namespace quorbix
