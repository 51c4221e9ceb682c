/*
 * Tests the search for runs on small hand-written grids, then uses that same search to play two
 * swapping games through their screens. kindsOn turns a SeenBoard into a KindGrid, findSwap tries
 * swaps on it, and the tests tap the pair it returns. SwapGame runs the shared rules for both
 * games, with what differs between them held in a SwapCase. Expected scores are worked out from
 * the board as seen before the pieces are removed.
 */
#include "games/arcade/boards/run_search.hpp"
#include "games/arcade/boards/seen_board.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

KindGrid kindsOf(const std::vector<std::string>& rows) {
    KindGrid kinds{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
    for (const Cell cell : kinds.cells()) kinds.put(cell, rows[cell.row][cell.col]);
    return kinds;
}

TEST(RunSearch, ListsEachTileOnceAndCountsFourAlikeAlongTheList) {
    struct Case {
        std::vector<std::string> rows;
        std::size_t listed;
        int bonuses;
    };
    for (const auto& [rows, listed, bonuses] : {
             // Alike tiles count along the list, not along one line: two rows of `a` with another
             // row between give six in succession and one bonus, while `aaa` and `ccc` give none.
             // A corner shared by a row and a column is listed once, hence 5 and not 6. `*` forms
             // no runs.
             Case{{"aaaaa"}, 5, 1},
             Case{{"a", "a", "a", "a", "a", "a", "a", "a"}, 8, 2},
             Case{{"aaa", "bcb", "aaa"}, 6, 1},
             Case{{"aaa", "bcb", "ccc"}, 6, 0},
             Case{{"aaa", "abc", "acb"}, 5, 1},
             Case{{"***", "*ab", "*ba"}, 0, 0},
         }) {
        const KindGrid kinds = kindsOf(rows);
        const Cells found = findRuns(kinds, '*');
        EXPECT_EQ(found.size(), listed) << rows.back();
        EXPECT_EQ(countFourAlike(kinds, found), bonuses) << rows.back();
    }
}

TEST(RunSearch, ADealBreaksRowsFirstAtTheLeftmostCellAndLeavesLonersSideBySide) {
    struct Case {
        std::vector<std::string> drawn;
        std::string redrawn;
        std::vector<std::string> dealt;
    };
    for (const auto& [drawn, redrawn, dealt] : {
             Case{{"***", "aba", "bab"}, "", {"***", "aba", "bab"}},
             Case{{"*ab", "*ba", "*ab"}, "c", {"cab", "*ba", "*ab"}},
             Case{{"aaaa", "bcbc", "abab"}, "abc", {"bcaa", "bcbc", "abab"}},
             Case{{"abcb", "acbc", "addd"}, "ef", {"fbcb", "acbc", "aedd"}},
         }) {
        std::string draws;
        for (const std::string& row : drawn) draws += row;
        draws += redrawn;
        std::size_t next = 0;
        const KindGrid kinds = dealWithoutRuns(
            static_cast<int>(drawn[0].size()), static_cast<int>(drawn.size()),
            [&] { return static_cast<int>(draws.at(next++)); }, '*');
        // Too many draws make `at` throw, too few are caught here.
        EXPECT_EQ(next, draws.size()) << drawn.back();
        for (const Cell cell : kinds.cells()) EXPECT_EQ(*kinds.at(cell), dealt[cell.row][cell.col]) << drawn.back();
    }
}

KindGrid kindsOn(const SeenBoard& board) {
    KindGrid kinds{board.layout.cols, board.layout.rows};
    // The first two letters make up the kind, so looks must differ within them. A bonus becomes 0,
    // the kind that findRuns is told to leave out.
    for (const auto& [cell, look] : board.looks) kinds.put(cell, look == "bonus" ? 0 : look[0] * 256 + look[1]);
    return kinds;
}

/// Two unlike neighbours whose swap makes a run, or makes none. The lowest, for the sake of cascades.
Cells findSwap(const SeenBoard& board, bool makesARun) {
    KindGrid kinds = kindsOn(board);
    // Pairing a tile with its left and upper neighbours covers a pair once. Row 0 and column 0
    // serve as neighbours only, so `b` stays on the grid.
    for (int row = kinds.rows() - 1; row > 0; --row) {
        for (int col = 1; col < kinds.cols(); ++col) {
            for (const Cell b : {Cell{col - 1, row}, Cell{col, row - 1}}) {
                const Cell a{col, row};
                if (*kinds.at(a) == *kinds.at(b) || *kinds.at(a) == 0 || *kinds.at(b) == 0) continue;
                kinds.swap(a, b);
                // The board must be free of runs beforehand, or an old run would pass for the work
                // of this swap.
                if (findRuns(kinds, 0).empty() != makesARun) return {a, b};
                kinds.swap(a, b);
            }
        }
    }
    return {};
}

void tapAll(Player& player, const std::vector<Point>& points) {
    for (const Point point : points) player.tap(point);
}

struct SwapCase {
    Game game;
    int rows;
    const char* clock;
    int piecePoints;
    int comboPoints;
    int vainSwapPoints;
    SoundEvent removal;
    SoundEvent refusal;
};

class SwapGame : public testing::TestWithParam<SwapCase> {
protected:
    // Lets the board arrive and discards the sounds made so far, so that later checks see their
    // own.
    SwapGame() { player.wait(1100ms), player.sounds(); }
    SeenBoard seen() const { return {player, 7, GetParam().rows}; }

    Player player{GetParam().game};
};

TEST_P(SwapGame, PairsThatCannotSwapCostNothingAndAVainSwapIsUndone) {
    const SeenBoard board = seen();
    EXPECT_THAT(findRuns(kindsOn(board), 0), IsEmpty());
    const Cells vain = findSwap(board, false);
    const auto far = std::ranges::find_if(board.looks, [](const auto& each) { return each.second != "bonus"; })->first;
    // The second tap hits the selected tile itself, then one too far away; both must merely drop
    // the selection.
    for (const Cell second : {vain[0], far}) {
        player.tap(board.at(vain[0]));
        EXPECT_EQ(player.nodes("terc").size(), 1);
        player.tap(board.at(second));
        EXPECT_THAT(player.nodes("terc"), IsEmpty());
    }

    tapAll(player, board.at(vain));
    player.wait(275ms);
    // This tap comes while the swap is being undone and must select nothing. The board is back in
    // order 300 ms after the swap.
    player.tap(board.at(far));
    player.wait(25ms);
    EXPECT_THAT(player.nodes("terc"), IsEmpty());
    EXPECT_EQ(seen().looks, board.looks);
    EXPECT_THAT(player.soundEvents(), ElementsAre(GetParam().refusal));
    EXPECT_EQ(player.text("tf_score"), std::to_string(GetParam().vainSwapPoints));
}

TEST_P(SwapGame, CascadesScoreStepByStepWhileClockAndInputRest) {
    int score = 0, gifts = 0, mostSteps = 0, combos = 0;
    for (int move = 0; move < 8; ++move) {
        tapAll(player, seen().at(findSwap(seen(), true)));
        player.wait(200ms);
        const std::string time = player.text(GetParam().clock);
        // A round is one step of the cascade: the board is read while the runs still stand, and
        // the 24 frames of 25 ms below lead to the next step.
        for (int step = 1; player.shows("X"); ++step) {
            const SeenBoard board = seen();
            const Cells runs = findRuns(kindsOn(board), 0);
            const auto newGifts = std::ranges::count(runs, "gift", [&](Cell cell) { return board.look(cell); });
            const int newCombos = countFourAlike(kindsOn(board), runs);
            // A gift counts twice. At 50 a piece, three gifts bring 50 * (3 + 3) = 300, and four
            // plain alike pieces 50 * 4 + 500 = 700.
            score += GetParam().piecePoints * (std::ssize(runs) + newGifts) + GetParam().comboPoints * newCombos;
            gifts += newGifts;
            combos += newCombos;
            mostSteps = std::max(mostSteps, step);
            ASSERT_EQ(player.text("tf_score"), std::to_string(score));
            EXPECT_THAT(player.soundEvents(), ElementsAre(GetParam().removal));
            // Taps all over the board during the step must not disturb it; 9 rows exist in both
            // games.
            for (int frame = 0; frame < 24; ++frame, player.wait(25ms))
                player.tap(board.at(Cell{frame % 7, frame % 9}));
        }
        EXPECT_EQ(player.text(GetParam().clock), time);
        EXPECT_THAT(findRuns(kindsOn(seen()), 0), IsEmpty());
    }
    // Makes sure that the moves really led to a cascade and a bonus, without which the sums above
    // would prove little.
    EXPECT_GT(mostSteps, 1);
    EXPECT_GT(combos, 0);
    if (player.shows("tf_gifts")) {
        EXPECT_EQ(player.text("tf_gifts"), std::to_string(gifts));
    }
    player.waitForState("over", 61s);
    EXPECT_EQ(player.score(), score);
}

INSTANTIATE_TEST_SUITE_P(
    Both, SwapGame,
    testing::Values(
        SwapCase{Game::DuzezuvadOraru, 9, "tf_time", 50, 500, -50, {Sound::PopSound, 0.5}, {Sound::Broken_wrong, 1}},
        SwapCase{Game::Darozeza, 10, "tf_level", 10, 100, 0, {Sound::explode, 0.3}, {Sound::wrong51, 2}}),
    [](const auto& each) { return "g" + std::to_string(numberOf(each.param.game)); });

TEST(BubbleSwap, SwapsRestartTheSecondAndABonusBubbleIsCollected) {
    Player player{Game::Darozeza};
    player.wait(1100ms);
    const SeenBoard board{player, 7, 10};
    const Cells vain = findSwap(board, false);
    // The swaps take 4 * 700 ms = 2.8 s, yet the clock still shows 60, since a swap restarts the
    // second before it is full. Being undone, the same swap can be repeated.
    for (int swap = 0; swap < 4; ++swap, player.wait(700ms)) tapAll(player, board.at(vain));
    EXPECT_EQ(player.text("tf_level"), "60");

    player.sounds();
    const Cell bonus =
        std::ranges::find_if(board.looks, [](const auto& each) { return each.second == "bonus"; })->first;
    // The bonus need not be a neighbour of the selected tile. The total of 50 also shows that the
    // vain swaps cost nothing.
    tapAll(player, board.at({vain[0], bonus}));
    EXPECT_EQ(player.text("tf_score"), "50");
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::SuccessSound));
    EXPECT_THAT(player.nodes("terc"), IsEmpty());
    player.wait(300ms);
    // 7 * 10 = 70 cells, so the hole left by the bonus has been filled.
    EXPECT_EQ(SeenBoard(player, 7, 10).looks.size(), 70);
    player.tap("btnSubmit");
    EXPECT_EQ(player.state(), "over");
}

} // namespace
} // namespace quorbix
