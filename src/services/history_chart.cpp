/*
 * Turns the scores of one game into a line with markers, and shows it in a panel with the best
 * score and the number of rounds. showProgress reads the history once and hands it to addGraph,
 * where chartPoints scales it to the chart and chartMarks thins it out if it is long. Those two
 * draw nothing and work on plain numbers. The history has to hold at least one entry, because its
 * largest score is taken without a check for an empty one.
 */
#include "services/history_chart.hpp"

#include "ui/layout.hpp"
#include "ui/panel.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Size sheetSize{376, 450};
constexpr Rect frameBox{12, 76, 352, 262};
constexpr Rect figuresBox{12, 350, 352, 86};
constexpr Size chartSize{390, 220};
constexpr double chartScale = 0.82;
constexpr Color lineColor{0x0099FF};
constexpr double lineWidth = 3;
constexpr int gridSteps = 4;

void addGraph(Card& frame, const std::vector<Score>& history) {
    Node& graph = frame.add("graph1", frame.face().centred(chartSize));
    // Rules, line and markers are all placed in chart units of 390 by 220. The scale brings that
    // to about 320 by 180, which fits the frame of 352 by 262.
    graph.setScale(chartScale);
    for (int step = 0; step <= gridSteps; ++step) {
        // Half of the rule's 1.5 is taken off to centre it on its height: step 1 covers 54.25 to
        // 55.75. The last step is the line of score 0 and has a colour of its own.
        const Rect rule{0, chartSize.height * step / gridSteps - 0.75, chartSize.width, 1.5};
        graph.add<Card>("rule", rule, CardStyle::flat(step == gridSteps ? theme::mutedInk : theme::paperLip, 0));
    }

    const std::vector<Point> points = chartPoints(history);
    // Markers shrink as they crowd: 20 points get 13 each, cut down from 19.5, 50 points get 7.8,
    // and from 78 points on the side stays at 5.
    const double side = std::clamp(chartSize.width / static_cast<double>(points.size()), 5.0, 13.0);
    const ChartMarks marks = chartMarks(points, side);
    const auto draw = [line = Path::through(marks.line)](Painter& painter, Rect) {
        // The drawing's box reaches 3 past the graph on each side, so that a stroke along the edge
        // has room. Its origin therefore lies 3 further up and left; the shift makes up for that
        // and is undone after the stroke.
        painter.transform({.dx = lineWidth, .dy = lineWidth});
        painter.strokePath(line, lineColor, lineWidth);
        painter.transform({.dx = -lineWidth, .dy = -lineWidth});
    };
    if (points.size() > 1) graph.add<Drawing>("line", graph.bounds().inset(-lineWidth), draw);

    for (const Rect marker : marks.markers) {
        graph.add<Card>("mcPoint", marker, CardStyle::flat(lineColor.darker(0.35), theme::pillCorner));
    }
}

void addCaptions(Card& frame, const std::vector<Score>& history) {
    const Rect room = frame.face().inset(16, 10);
    const TextStyle left{13, theme::mutedInk, Align::Left};
    if (history.size() == 1) {
        frame.add<Label>("caption", room.topPart(20), "PLAY A ROUND TO START YOUR CHART", left);
        return;
    }
    frame.add<Label>("caption", room.topPart(20), std::to_string(std::ranges::max(history)), left);
    frame.add<Label>("caption", room.bottomPart(18), "OLDEST", left);
    frame.add<Label>("caption", room.bottomPart(18), "NEWEST", TextStyle{13, theme::mutedInk, Align::Right});
}

void addFigure(Node& sheet, Rect box, std::string caption, std::string name, std::string value) {
    auto& card = sheet.add<Card>("figure", box);
    const Rect room = card.face().inset(10);
    card.add<Label>("caption", room.topPart(20), std::move(caption), TextStyle{14, theme::mutedInk});
    card.add<Label>(std::move(name), room.bottomPart(42), std::move(value), TextStyle{32});
}

/// A mode is named after its group and its place on the group's page.
std::string chartTitle(Game game) {
    for (const MenuEntry& entry : menuEntries()) {
        const auto mode = std::ranges::find(entry.modes, game, &GameEntry::game);
        if (entry.isGroup() && mode != entry.modes.end())
            return fmt::format("{} {}", entry.title, mode - entry.modes.begin() + 1);
    }
    return std::string{entryOf(game).title};
}

} // namespace

ChartMarks chartMarks(const std::vector<Point>& points, double side) {
    ChartMarks marks;
    // 390 / 3 gives 130: up to that many points, each one keeps its own marker and its place in
    // the line.
    if (points.size() <= static_cast<std::size_t>(chartSize.width / lineWidth)) {
        marks.line = points;
        for (const Point point : points) marks.markers.push_back(Rect::around(point, {side, side}));
        return marks;
    }

    const auto columnOf = [](Point point) { return std::floor(point.x / lineWidth); };
    // The points must be sorted by x, as chartPoints returns them. Each round takes the run of
    // points within one column 3 wide. `first` is never past its own column, so a run has at least
    // one point and the loop moves on. With 391 points, 1 apart, the first run is x 0, 1 and 2.
    for (auto first = points.begin(); first != points.end();) {
        const auto end =
            std::find_if(first, points.end(), [&](Point point) { return columnOf(point) > columnOf(*first); });
        const auto [top, bottom] = std::minmax_element(first, end, [](Point a, Point b) { return a.y < b.y; });
        // Walking the run in its own order keeps the line going from left to right, and a point
        // that is, say, both first and highest is added once.
        for (auto point = first; point != end; ++point) {
            if (point == first || point == top || point == bottom || point == end - 1) marks.line.push_back(*point);
        }

        // Markers closer than their side merge into one.
        std::vector<double> heights;
        for (auto point = first; point != end; ++point) heights.push_back(point->y);
        std::ranges::sort(heights);
        const double left = first->x - side / 2;
        const double width = (end - 1)->x - first->x + side;
        // Sorted heights are joined as long as the gap to the next is under `side`. With a side of
        // 5, the heights 10, 13, 17 and 30 give one marker from 7.5 to 19.5 and another from 27.5
        // to 32.5.
        for (auto low = heights.begin(); low != heights.end();) {
            auto high = low;
            while (high + 1 != heights.end() && *(high + 1) - *high < side) ++high;
            marks.markers.push_back({left, *low - side / 2, width, *high - *low + side});
            low = high + 1;
        }
        first = end;
    }
    return marks;
}

std::vector<Point> chartPoints(const std::vector<Score>& history) {
    // At least 1, so that a history of zeros does not divide by zero and lies along the bottom.
    const auto highest = static_cast<double>(std::max<Score>(std::ranges::max(history), 1));
    const double step = chartSize.width / static_cast<double>(std::max<std::size_t>(history.size() - 1, 1));
    std::vector<Point> points;
    // y grows downwards, so the highest score lies at 0: the scores 0, 50 and 100 become (0, 220),
    // (195, 110) and (390, 0). Scores below 0 are drawn as 0. `points.size()` is still the index
    // of the point being added.
    for (const Score score : history) {
        const double share = static_cast<double>(std::max<Score>(score, 0)) / highest;
        points.push_back({static_cast<double>(points.size()) * step, (1 - share) * chartSize.height});
    }
    return points;
}

void showProgress(Node& host, AppShell& shell, Game game) {
    const GameEntry& entry = entryOf(game);
    const std::vector<Score> history = shell.mainStore.history(game);

    auto& panel = host.add<Panel>("mcProgress", sheetSize);
    panel.addHeading(
        chartTitle(game), "btnExit", [&panel] { panel.remove(); }, fillOf(entry.family));
    auto& frame = panel.sheet.add<Card>("frame", frameBox);
    addGraph(frame, history);
    addCaptions(frame, history);

    const std::vector<Rect> places = rowOf(2, figuresBox);
    addFigure(panel.sheet, places[0], "YOUR BEST", "tf_best", std::to_string(shell.mainStore.best(game)));
    // The first entry is not counted as a round, so a history of one reads "0x", in line with the
    // caption that asks for a first round.
    addFigure(panel.sheet, places[1], "PLAYED", "tf_played", fmt::format("{}x", history.size() - 1));
}

} // namespace quorbix
