/*
 * Plays the digging game through its screen and compares texts, sounds and stored progress with
 * sums the tests keep themselves. A SeenBoard is turned into a Wall, a flat copy on which digs can
 * be tried without touching the game; digsToClear searches over such copies, and clearWallWithDigs
 * taps the plan it finds. A board has to be read after the blocks have come to rest, hence the
 * waits of a second between a dig and the next look.
 */
#include "content/library.hpp"
#include "games/arcade/boards/seen_board.hpp"

#include <gmock/gmock.h>

#include <cstring>
#include <fmt/format.h>
#include <set>

namespace quorbix {
namespace {

using testing::ElementsAre;

constexpr int cols = 11;
constexpr int rows = 19;

/// A letter for each block, column by column from the floor up, with an empty rim above and to both sides.
struct Wall {
    // The extra place in a column stays 0. It is the rim above that column and also the floor
    // under the next one, so flood cannot leak from column to column.
    static constexpr int stride = rows + 1;

    explicit Wall(const SeenBoard& board) {
        // Rows count down the screen, places count up from the floor: column 3, row 5 lands at 4 *
        // 20 + 18 - 5 = 93. Looks are told apart by their first letter alone.
        for (const auto& [cell, look] : board.looks) blocks[(cell.col + 1) * stride + rows - 1 - cell.row] = look[0];
    }

    static Cell cellOf(int place) { return {place / stride - 1, rows - 1 - place % stride}; }

    /// Takes the group at this place out of `from`, and tells its size.
    static int flood(char* from, int place, char kind) {
        // `kind` must not be 0, or the empty rim would match as well.
        if (from[place] != kind) return 0;
        // Emptied before the recursion, so that neighbours do not come back and count this block
        // again.
        from[place] = 0;
        return 1 + flood(from, place + 1, kind) + flood(from, place - 1, kind) + flood(from, place + stride, kind) +
               flood(from, place - stride, kind);
    }

    /// Calls `visit` with a place in each group and its size.
    void forEachGroup(auto visit) const {
        // Groups are taken out of a copy as they are found, so a group is visited once, at the
        // lowest place of its leftmost column. Lone blocks are visited too, with size 1.
        Wall rest = *this;
        for (int place = stride; place < stride * (cols + 1); ++place) {
            if (rest.blocks[place]) visit(place, flood(rest.blocks, place, rest.blocks[place]));
        }
    }

    // The wall after the blocks have dropped and empty columns have closed up. The new dig is
    // added to the copied ones as a cell of the wall before it.
    Wall dug(int place) const {
        Wall holed = *this, next = *this;
        flood(holed.blocks, place, blocks[place]);
        std::memset(next.blocks, 0, sizeof blocks);
        for (int from = stride, to = stride; from < stride * (cols + 1); from += stride) {
            int top = to;
            for (int i = from; i < from + rows; ++i) {
                if (holed.blocks[i]) next.blocks[top++] = holed.blocks[i];
            }
            // A column left empty does not move `to` on, so the next one with blocks slides into
            // its place.
            if (top > to) to += stride;
        }
        next.digs.push_back(cellOf(place));
        next.disorder = 0;
        // Two pairs and a lone block make 2 + 2 + 3 = 7. The sum is 0 for an empty wall and no
        // other.
        next.forEachGroup([&](int, int size) { next.disorder += size == 1 ? 3 : 2; });
        return next;
    }

    char blocks[stride * (cols + 2)]{};
    Cells digs;
    // Not 0, which digsToClear takes for a cleared wall.
    int disorder = 1;
};

/// Digs that clear the whole wall, found by following the tidiest few walls.
Cells digsToClear(const SeenBoard& board) {
    // Each round goes one dig deeper, and the multimap puts a cleared wall first. An empty result
    // does not prove that the wall cannot be cleared, as walls beyond the 20 tidiest are dropped.
    for (std::vector<Wall> walls{Wall{board}}; !walls.empty();) {
        if (walls[0].disorder == 0) return walls[0].digs;
        std::multimap<int, Wall> next;
        std::set<std::string> met;
        for (const Wall& wall : walls) {
            wall.forEachGroup([&](int place, int size) {
                if (size < 2) return;
                const Wall after = wall.dug(place);
                // Different orders of digs can lead to the same wall, and twins would crowd others
                // out of the 20. The size is passed because the blocks contain zeros, where a
                // plain string would end.
                if (met.emplace(after.blocks, sizeof after.blocks).second) next.emplace(after.disorder, after);
            });
        }
        walls.clear();
        for (auto each = next.begin(); each != next.end() && walls.size() < 20; ++each) walls.push_back(each->second);
    }
    return {};
}

SeenBoard seen(const Player& player) { return {player, cols, rows, "gameSprite"}; }

/// Digs the group nearest to this size, and tells its real one.
int dig(Player& player, int wanted) {
    player.wait(1s);
    const SeenBoard board = seen(player);
    // So far off that the first fitting group replaces it; ties keep the earlier group. Asking for
    // 200 in effect picks the largest.
    int best = 0, bestSize = -1000;
    Wall{board}.forEachGroup([&](int place, int size) {
        if ((size > 1 || wanted == 1) && std::abs(size - wanted) < std::abs(bestSize - wanted))
            best = place, bestSize = size;
    });
    player.tap(board.at(Wall::cellOf(best)));
    return bestSize;
}

bool takeDiamond(Player& player) {
    player.wait(1s);
    const auto all = player.nodes("diamond");
    const auto open = std::ranges::find(all, true, &NodeView::touch);
    if (open != all.end()) player.tap(*open);
    return open != all.end();
}

/// Wastes digs on pairs and diamonds, so that the last block goes with the last dig.
void clearWallWithDigs(Player& player, std::size_t digs) {
    constexpr std::size_t diamondsToCountOn = 2;
    Cells plan = digsToClear(seen(player));
    // With 32 digs and a plan of 28, 30 < 32 wastes a pair. If the new plan takes 29 of the 31
    // digs left, the loop ends and two diamonds have to fill the rest.
    for (; plan.size() + diamondsToCountOn < digs; --digs) {
        dig(player, 2);
        player.wait(1s);
        plan = digsToClear(seen(player));
    }
    // A planned cell is right for the wall that the digs before it leave behind, so the order
    // matters. Surplus digs that find no diamond now are tried again before the next planned dig.
    for (std::size_t left = plan.size(); const Cell cell : plan) {
        while (digs > left && takeDiamond(player)) --digs;
        player.wait(1s);
        player.tap(seen(player).at(cell));
        --digs, --left;
    }
}

Player::Options saved(int score, int level) {
    return {.stores = {{"diamonds", {{"score", score}, {"uroven", level}}}}};
}

TEST(DiamondDig, LevelsGrowUpToTheWholeWall) {
    const Table levels = testLibrary().table("arcade/dig_levels");
    ASSERT_EQ(levels.size(), 40);
    EXPECT_TRUE(std::ranges::is_sorted(levels, {}, [](const Row& row) { return std::stoi(row.at(0)); }));
    // 209 is 11 * 19, the whole wall.
    EXPECT_THAT(levels.back(), ElementsAre("209", "32"));
}

TEST(DiamondDig, WonLevelIsSavedAsItEndsAndContinuedAfterARestart) {
    Player player{Game::ZuvarudeVedi};
    EXPECT_EQ(player.text("tf_destroy"), "DIG OUT 40 DIAMONDS!");
    // A refused tap uses no dig: the count below still starts at 1/20.
    dig(player, 1);
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::wrong51));

    int score = 0, removed = 0, diamonds = 0;
    for (int digs = 1; digs <= 20; ++digs) {
        // The level stays unsaved while digs are left, even once the 40 blocks are out.
        EXPECT_EQ(player.storedNumber("diamonds", "uroven"), 1);
        if (takeDiamond(player)) {
            score += 250, ++diamonds;
        } else {
            const int size = dig(player, 200);
            score += size * size;
            // True for one dig at most, the one that crosses the goal: going from 36 to 42 blocks
            // brings 6 * 6 + 300 points.
            if (removed < 40 && removed + size >= 40) {
                score += 300;
                EXPECT_EQ(player.text("tf_free"), fmt::format("YOU HAVE {} MORE MOVES!", 20 - digs));
            }
            removed += size;
        }
        ASSERT_EQ(player.text("scoreDisplay"), std::to_string(score));
        EXPECT_EQ(player.text("numberDisplay"), fmt::format("{}/40", removed));
        EXPECT_EQ(player.text("tf_digs"), fmt::format("{}/20", digs));
        EXPECT_EQ(player.shows("mcCombo"), digs == 15);
    }
    EXPECT_GT(diamonds, 0);
    EXPECT_EQ(player.node("efekt2").look, "nomovescomplete");

    player.tap("btnExit");
    player.killAndRestart();
    player.open(Game::ZuvarudeVedi);
    player.tap("btn1");
    EXPECT_EQ(player.text("pill/tf_level"), "2/40");
    EXPECT_EQ(player.text("scoreDisplay"), std::to_string(score));
}

TEST(DiamondDig, LostLevelCanBeSubmittedAndIsPlayedAgainWithoutItsPoints) {
    Player player{Game::ZuvarudeVedi, saved(5000, 10)};
    player.tap("btn1");
    int score = 5000;
    // Twenty pairs remove 40 blocks, far from the 125 asked for, so the digs run out first.
    for (int digs = 0; digs < 20; ++digs) score += std::pow(dig(player, 2), 2);
    EXPECT_EQ(player.node("efekt2").look, "nodigs");
    EXPECT_EQ(player.node("Block_DM").alpha, 0.3);
    player.tap("Block_DM");
    EXPECT_EQ(player.waitFor("mcOver"), 1500ms);

    player.tap("mcOver/sheet/btnSubmit");
    EXPECT_EQ(player.score(), score);
    EXPECT_FALSE(player.shows("mcOver/sheet/btnSubmit"));
    player.key(Key::Back);
    player.tap("btnNext");
    EXPECT_EQ(player.text("scoreDisplay"), "5000");
    EXPECT_EQ(player.text("numberDisplay"), "0/125");
    EXPECT_EQ(player.storedNumber("diamonds", "uroven"), 10);
}

// The last dig uses up the digs and empties the wall at once, two reasons to end that must give
// one ending and one sheet.
TEST(DiamondDig, LastDigThatClearsTheWallEndsTheLevelOnceAndTheLastLevelTheGame) {
    Player player{Game::ZuvarudeVedi, saved(5000, 39)};
    player.tap("btn1");
    for (const std::string_view ending : {"nomovescomplete", "gameComplete"}) {
        clearWallWithDigs(player, 32);
        ASSERT_EQ(player.text("tf_digs"), "32/32");
        player.wait(5s);
        EXPECT_EQ(player.node("efekt2").look, ending);
        EXPECT_EQ(player.nodes("mcOver").size(), 1);
        EXPECT_EQ(player.storedNumber("diamonds", "uroven"), 40);
        if (player.shows("btnSubmit")) player.tap("btnNext");
    }
    const std::string total = player.text("scoreDisplay");
    player.tap("btnNext");
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(std::to_string(player.score()), total);
    EXPECT_EQ(player.store("diamonds"), saved(0, 1).stores.at("diamonds"));
}

TEST(DiamondDig, WallWithoutAPairLosesTheLevel) {
    Player player{Game::ZuvarudeVedi, saved(0, 40)};
    // The largest groups go first to save digs, so that lone blocks are left over before the digs
    // run out.
    for (player.wait(2s); !player.shows("efekt2"); player.wait(1s)) dig(player, 200);
    EXPECT_EQ(player.node("efekt2").look, "nomoves");
    player.waitFor("mcOver");
    EXPECT_EQ(player.text("btnNext"), "TRY AGAIN");
}

TEST(DiamondDig, TapsWhileBlocksFallOrTheLevelEndsHarmNothing) {
    Player player{Game::ZuvarudeVedi};
    const Rect wall = player.node("gameSprite").box;
    const auto hasEnded = [&] { return player.shows("efekt2") && player.node("efekt2").look.starts_with("no"); };
    for (std::uint32_t round = 1; !hasEnded(); ++round) {
        dig(player, 200);
        // These strokes land while blocks fall, and the seed varies them by round. They may dig
        // too, so the count below is taken from the board: 197 blocks left mean 12/40.
        scribble(player, wall, 6, round);
        player.wait(1s);
        if (hasEnded()) break;
        const SeenBoard board = seen(player);
        EXPECT_LT(misplacement(player, board, "gameSprite/Block_DM"), 0.5);
        for (const auto& [cell, look] : board.looks) {
            EXPECT_TRUE(cell.row == rows - 1 || board.looks.contains(cell + Cell{0, 1})) << "nothing floats";
            EXPECT_TRUE(cell.col == 0 || board.looks.contains({cell.col - 1, rows - 1})) << "no gap is left";
        }
        EXPECT_EQ(player.text("numberDisplay"), fmt::format("{}/40", cols * rows - std::ssize(board.looks)));
    }
    const std::string score = player.text("scoreDisplay");
    const std::string digs = player.text("tf_digs");
    scribble(player, wall, 50);
    player.waitFor("mcOver");
    EXPECT_EQ(player.nodes("mcOver").size(), 1);
    EXPECT_EQ(player.text("scoreDisplay"), score);
    EXPECT_EQ(player.text("tf_digs"), digs);
}

TEST(DiamondDig, NewGameOrAnImpossibleLevelStartsFromTheBeginning) {
    // Level 7 is valid and given up through `btn2`; 0 and 41 lie just outside 1 to 40 and are
    // dropped without a question, along with the 5000 points.
    for (const int level : {7, 0, 41}) {
        Player player{Game::ZuvarudeVedi, saved(5000, level)};
        if (level == 7) player.tap("btn2");
        EXPECT_FALSE(player.shows("mcDialog"));
        EXPECT_EQ(player.text("pill/tf_level"), "1/40");
        EXPECT_EQ(player.text("scoreDisplay"), "0");
    }
}

} // namespace
} // namespace quorbix
