/*
 * Plays Connections through its screen and checks scoring, saving, seeding and the level panels.
 * readBoard turns the drawn nodes into a SeenBoard, findTurns searches that copy for the taps each
 * pipe needs, and solve sends those taps to the player. The solver sees just what is drawn, so it
 * depends on the names, order and spacing of the nodes. Saves are planted with savedAt, and stored
 * numbers are read back to see what was kept.
 */
#include "content/library.hpp"
#include "games/arcade/pipes/pipe_grid.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorbix {
namespace {

// Arms as bits, clockwise from the top.
constexpr unsigned up = 1, right = 2, down = 4, left = 8;

struct SeenPipe {
    Point centre;
    unsigned arms = 0;
    // Quarter turns clockwise, 0 to 3 once findTurns has succeeded.
    int taps = 0;
};

/// By row, then column.
using SeenBoard = std::map<std::pair<long, long>, SeenPipe>;

// Relies on drawing order: a typ node opens a pipe and the d nodes after it are its arms. The
// first node must be a pipe, as its centre becomes cell (0, 0) and its width the step between
// cells; a pipe two widths to the right lands in column 2.
SeenBoard readBoard(const Player& player) {
    const std::vector<NodeView> nodes = player.nodesUnder("holder");
    const Rect first = nodes.front().box;
    SeenBoard board;
    SeenPipe* pipe = nullptr;
    for (const NodeView& node : nodes) {
        if (node.name.starts_with("typ")) {
            const Point place = (node.centre() - first.centre()) * (1 / first.width);
            pipe = &(board[{std::lround(place.y), std::lround(place.x)}] = {node.centre()});
        } else if (node.name.starts_with("d")) {
            const Point way = node.centre() - pipe->centre;
            pipe->arms |= way.y < -1 ? up : way.x > 1 ? right : way.y > 1 ? down : left;
        }
    }
    return board;
}

// Depth-first search in map order, so the pipes above and to the left are set when a pipe is
// tried. Four turns bring the arms back to where they began, which leaves a failed pipe unchanged
// for the next attempt.
bool findTurns(SeenBoard& board, SeenBoard::iterator next) {
    if (next == board.end()) return true;
    const auto [row, col] = next->first;
    SeenPipe& pipe = next->second;
    const auto has = [&](long r, long c, unsigned arm) { return board.contains({r, c}) && (board[{r, c}].arms & arm); };
    // The rotation wraps round: left is 8, which gives 16 | 1 = 17, and & 15 leaves 1, up.
    for (pipe.taps = 0; pipe.taps < 4; ++pipe.taps, pipe.arms = (pipe.arms << 1 | pipe.arms >> 3) & 15) {
        // Above and left must agree both ways. The right and lower neighbours can still turn, so
        // they need only exist; they compare themselves with this pipe when they are reached.
        const bool fits = has(row, col, up) == has(row - 1, col, down) &&
                          has(row, col, left) == has(row, col - 1, right) &&
                          (!has(row, col, right) || board.contains({row, col + 1})) &&
                          (!has(row, col, down) || board.contains({row + 1, col}));
        if (fits && findTurns(board, std::next(next))) return true;
    }
    return false;
}

void solve(Player& player) {
    SeenBoard board = readBoard(player);
    ASSERT_TRUE(findTurns(board, board.begin()));
    for (const auto& [place, pipe] : board) {
        for (int tap = 0; tap < pipe.taps; ++tap) player.tap(pipe.centre);
    }
    player.wait(300ms);
}

PlayerOptions savedAt(int level, int score) { return {.stores = {{"kelvadt", {{"score", score}, {"level", level}}}}}; }

TEST(Connections, TenLevelsKeepARunningTotalAndAllButTheLastAreSaved) {
    Player player{Game::Connections};
    int level = 0, sum = 0;
    for (const std::size_t pipes : {8, 11, 16, 25, 40, 52, 67, 68, 80, 113}) {
        EXPECT_EQ(player.text("tf_level"), fmt::format("{}/10", ++level));
        EXPECT_EQ(player.nodesStarting("typ").size(), pipes);
        player.wait(20s);
        solve(player);
        EXPECT_EQ(player.sounds().back(), Sound::SuccessSound);
        player.wait(5s);
        ASSERT_EQ(player.text("tf_score"), std::to_string(480 * level));
        if (level == 10) break;
        sum += 480 * level;
        player.tap("btnNext");
    }
    EXPECT_FALSE(player.shows("btnNext"));
    player.tap("btnSubmit");
    EXPECT_TRUE(player.shows("leaderboard"));

    player.killAndRestart();
    // The running totals of levels 1 to 9 added up, 480 * 45 = 21600. Level 10 is in neither
    // stored number.
    EXPECT_EQ(player.storedNumber("quorbixes", "total"), sum);
    EXPECT_EQ(player.storedNumber("quorbixes", "g84"), 480 * 9);
    player.open(Game::Connections);
    player.tap("btn1");
    EXPECT_EQ(player.text("tf_level"), "10/10");
    EXPECT_EQ(player.text("tf_score"), std::to_string(480 * 9 + 500));
}

TEST(Connections, NewGameForgetsTheSavedOneAtOnceAndItsTotalStopsAtZero) {
    Player player{Game::Connections, savedAt(4, 1400)};
    EXPECT_TRUE(player.node("btnExit").touch);
    // The press alone must start the new game, so there is no release.
    player.down(player.node("btn2").centre());
    EXPECT_EQ(player.text("tf_score"), "500");
    // Ten seconds longer than 500 points last at one a second.
    player.wait(510s);
    EXPECT_EQ(player.text("tf_score"), "0");
    player.killAndRestart();
    EXPECT_EQ(player.storedNumber("kelvadt", "score"), -1);
}

TEST(Connections, SaveWithoutPointsOrWithoutALevelIsNotOffered) {
    for (const PlayerOptions& options : {savedAt(3, 0), savedAt(0, 900), savedAt(11, 900)}) {
        const Player player{Game::Connections, options};
        EXPECT_FALSE(player.shows("mcSave"));
        EXPECT_EQ(player.text("tf_level"), "1/10");
    }
}

TEST(Connections, LevelThatIsDealtSolvedShowsItsPanel) {
    Table firstLevel = testLibrary().table("arcade/connections");
    firstLevel.resize(3);
    std::uint32_t seed = 0;
    // Leaves seed at the first value whose deal is already solved. The player below gets the same
    // seed, which helps only while the game deals its first level from the first numbers it draws.
    for (Random deal{seed}; !PipeGrid{firstLevel, 1, deal}.isSolved();) deal = Random{++seed};

    Player player{Game::Connections, {.seed = seed}};
    player.wait(3s);
    EXPECT_TRUE(player.node("btnNext").touch);
    EXPECT_EQ(player.storedNumber("kelvadt", "score"), 500);
}

TEST(Connections, SubmitWorksOnceOnEachPanel) {
    Player player{Game::Connections};
    for (int level = 1; level <= 2; ++level) {
        solve(player);
        EXPECT_EQ(player.node("btnSubmit").alpha, level == 1 ? 1 : 0.3);
        player.tap("btnSubmit");
        player.tap("btnClose2");
        EXPECT_FALSE(player.node("btnSubmit").touch);
        player.tap("btnNext");
    }
}

} // namespace
} // namespace quorbix
