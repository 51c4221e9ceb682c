/*
 * Slides a window of three cells over a grid of kinds, along rows and then along columns. Listing
 * runs and dealing a board both rest on equalWindows; they differ in what they do with the windows
 * found.
 */
#include "games/arcade/boards/run_search.hpp"

namespace quorbix {

namespace {

constexpr Cell across{1, 0};
constexpr Cell down{0, 1};

/// The first cells of all windows of three alike in one direction, line by line.
std::vector<Cell> equalWindows(const KindGrid& kinds, Cell step, std::optional<int> loner) {
    std::vector<Cell> starts = kinds.cells();
    // A stable sort by row keeps the columns in order, so the windows of one row stand together.
    if (step == across) std::ranges::stable_sort(starts, {}, &Cell::row);
    std::erase_if(starts, [&](Cell start) {
        const int kind = *kinds.at(start);
        const Cell last = start + step + step;
        // The test that the last cell is on the board must come before the reads of the other two.
        // An empty loner equals no kind.
        return kind == loner || !kinds.contains(last) || *kinds.at(start + step) != kind || *kinds.at(last) != kind;
    });
    return starts;
}

/// Redraws the start of each line's first window. False if there is none.
bool breakRuns(KindGrid& kinds, Cell step, std::optional<int> loner, const std::function<int()>& drawKind) {
    std::vector<Cell> starts = equalWindows(kinds, step, loner);
    const auto shareALine = [step](Cell a, Cell b) { return step == across ? a.row == b.row : a.col == b.col; };
    // Needs the windows of a line to be neighbours, as unique compares neighbours only.
    starts.erase(std::unique(starts.begin(), starts.end(), shareALine), starts.end());
    for (const Cell start : starts) kinds.put(start, drawKind());
    return !starts.empty();
}

} // namespace

std::vector<Cell> findRuns(const KindGrid& kinds, std::optional<int> loner) {
    std::vector<Cell> listed;
    for (const Cell step : {across, down}) {
        for (const Cell start : equalWindows(kinds, step, loner)) {
            for (const Cell cell : {start, start + step, start + step + step}) {
                if (std::ranges::count(listed, cell) == 0) listed.push_back(cell);
            }
        }
    }
    return listed;
}

int countFourAlike(const KindGrid& kinds, const std::vector<Cell>& listed) {
    int found = 0;
    int alike = 0;
    std::optional<int> last;
    for (const Cell cell : listed) {
        // Five alike in a row count once, and eight count twice.
        alike = *kinds.at(cell) == last ? alike + 1 : 1;
        last = *kinds.at(cell);
        if (alike % 4 == 0) ++found;
    }
    return found;
}

KindGrid dealWithoutRuns(int cols, int rows, const std::function<int()>& drawKind, std::optional<int> loner) {
    constexpr int mostPasses = 1000;
    KindGrid kinds{cols, rows};
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) kinds.put({col, row}, drawKind());
    }
    for (int pass = 0; pass < mostPasses; ++pass) {
        // Columns are tried only in a pass that finds no run in the rows, and the loop ends when
        // neither has one. The cap stops it even if drawKind gives a single kind.
        if (!breakRuns(kinds, across, loner, drawKind) && !breakRuns(kinds, down, std::nullopt, drawKind)) break;
    }
    return kinds;
}

} // namespace quorbix
