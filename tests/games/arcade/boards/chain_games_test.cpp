/*
 * Tests the games in which a finger draws a chain or a loop over a board. The first tests step a
 * chain by hand; the others read the board from the screen, choose a chain with it, draw it and
 * compare the game's texts with their own sums. A board that was read is a snapshot, so it has to
 * be read again once pieces have moved.
 */
#include "games/arcade/boards/drawn_chain.hpp"
#include "games/arcade/boards/seen_board.hpp"
#include "shell/app_shell.hpp"

#include <gmock/gmock.h>

#include <set>

namespace quorbix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ten times the square of the length, with 750 more from 8 hearts on: 5 give 250 and 8 give 640 +
// 750 = 1390.
int heartsWorth(int length) { return 10 * length * length + (length >= 8 ? 750 : 0); }

TEST(DrawnChain, StepsOnlyToFreeNeighboursAndBack) {
    using enum DrawnChain::Step;
    DrawnChain chain{{0, 0}, false};
    EXPECT_EQ(chain.stepTo({2, 0}, true), None);
    EXPECT_EQ(chain.stepTo({1, 0}, false), None);
    // Diagonal neighbours count as neighbours.
    EXPECT_EQ(chain.stepTo({1, 1}, true), Forward);
    EXPECT_EQ(chain.stepTo({1, 0}, true), Forward);
    // This cell is next to the end of the chain but already in it, and it isn't the one before the
    // end, so it is neither a step forward nor a step back.
    EXPECT_EQ(chain.stepTo({0, 0}, true), None);
    EXPECT_EQ(chain.stepTo({1, 1}, true), Back);
    EXPECT_EQ(chain.length(), 2);
}

TEST(DrawnChain, LoopClosesOnItsFirstCellAndThenOnlyReopens) {
    using enum DrawnChain::Step;
    DrawnChain chain{{1, 0}, true};
    // These cells surround the cell 1, 1, but the loop encloses nothing until the finger is back
    // on the first one.
    for (const Cell cell : Cells{{2, 1}, {1, 2}, {0, 1}}) chain.stepTo(cell, true);
    EXPECT_FALSE(chain.encloses({1, 1}));
    EXPECT_EQ(chain.stepTo({1, 0}, true), Forward);
    EXPECT_TRUE(chain.encloses({1, 1}));
    EXPECT_FALSE(chain.encloses({0, 0}));
    EXPECT_EQ(chain.stepTo({0, 0}, true), None);
    // Going back to the cell before the end opens the loop again. The first cell stays in the
    // chain as its start.
    EXPECT_EQ(chain.stepTo({0, 1}, true), Back);
    EXPECT_FALSE(chain.isClosed());
    EXPECT_TRUE(chain.holds({1, 0}));
}

TEST(Hearts, TwentyFiveChainsEndTheFirstMode) {
    Player player{Game::TheHearts1};
    EXPECT_FALSE(player.shows("btnMute"));
    player.wait(750ms);
    EXPECT_EQ(player.text("lvlInfo"), "25 MOVES!");
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::LevelSound));

    int score = 0;
    bool filledTheBar = false;
    for (int moves = 25; moves > 0; --moves) {
        const SeenBoard board{player, 5, 5};
        ASSERT_EQ(board.looks.size(), 25);
        // A tap on a single heart must not use up a move.
        player.tap(board.at(Cell{0, 0}));
        ASSERT_EQ(player.text("tf_time"), std::to_string(moves));

        const Cells chain = board.longestChain();
        const int length = std::ssize(chain);
        trace(player, board.at(chain));
        // The finger is still down after the trace, so going back one heart shortens the chain and
        // lowers the worth shown.
        player.move(board.at(chain[length - 2]));
        EXPECT_EQ(player.text("tf_bonus"), std::to_string(heartsWorth(length - 1)));
        // A heart is taken only near its centre. This point is within reach of the last heart's
        // corner but must not add it again; the next move, to the centre, does.
        player.move(board.at(chain.back()) + Point{28, 28});
        EXPECT_EQ(player.text("tf_bonus"), std::to_string(heartsWorth(length - 1))) << "a corner takes no heart";
        player.move(board.at(chain.back()));
        player.up({0, 0});
        score += heartsWorth(length);
        filledTheBar |= length >= 8;
        // The last move ends the round at once, so there is no new board to wait for.
        if (moves > 1) player.wait(500ms);
    }
    // Makes sure that the round really had a chain long enough for the extra 750.
    EXPECT_TRUE(filledTheBar);
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), score);
}

TEST(Hearts, ChallengeParksNewHeartsUntilAChainOfFiveAndEndsWithoutAPair) {
    Player player{Game::TheHearts3};
    player.wait(750ms);
    int hearts = 25, score = 0, refills = 0;
    for (int move = 0; !player.shows("btnEnd"); ++move) {
        const SeenBoard board{player, 5, 5};
        // The number caps the length. Short chains alternate with long ones at first, so that both
        // rules are met; after move 6 only short ones are drawn, so that the board runs down and
        // the round ends.
        const Cells chain = board.longestChain(move % 2 == 0 || move > 6 ? 4 : 9);
        const int length = std::ssize(chain);
        ASSERT_GE(length, 2);
        player.drag(board.at(chain));
        player.wait(500ms);
        score += heartsWorth(length);
        // Only chains shorter than five lower the count. From 25 hearts a chain of 4 leaves 21,
        // and a chain of 9 after it still leaves 21.
        length >= 5 ? ++refills : hearts -= length;
        ASSERT_EQ(std::ssize(player.nodes("Heart")), hearts);
    }
    EXPECT_GT(refills, 0);
    // The round has ended because no two hearts can be joined any more.
    EXPECT_LT(SeenBoard(player, 5, 5).longestChain().size(), 2);
    EXPECT_EQ(player.node("Heart").alpha, 0.5);
    player.tap("btnEnd");
    EXPECT_EQ(player.score(), score);
}

TEST(BoardGames, ClocksRunTheirTimeAndTickAtTheEnd) {
    struct Case {
        Game game;
        // The whole time from the start to the end screen. For the first case it is the 750 ms
        // that other tests wait before the first move, plus 60 seconds.
        Millis lasts;
        double volume;
        int ticks;
    };
    for (const auto& [game, lasts, volume, ticks] : {
             Case{Game::TheHearts2, 60750ms, 1.5, 5},
             Case{Game::JungleCollapse, 91850ms, 1, 3 + 5},
             Case{Game::Colonies, 180700ms, 1.5, 6},
             Case{Game::FourDots, 151000ms, 1, 6},
             Case{Game::DuzezuvadOraru, 60000ms, 1, 0},
             Case{Game::Darozeza, 61100ms, 1, 0},
         }) {
        SCOPED_TRACE(numberOf(game));
        Player player{game};
        EXPECT_EQ(player.waitForState("over", 200s), lasts);
        // The volume has to match too, so ticks played at another volume don't count.
        EXPECT_EQ(std::ranges::count(player.soundEvents(), SoundEvent{Sound::Tick, volume}), ticks);
    }
}

TEST(BoardGames, ColourBlindSwitchGivesShapes) {
    for (const Game game : {Game::TheHearts1, Game::Colonies, Game::FourDots}) {
        Player player{game, {.stores = {{"quorbixes", {{"colorblind", 1}}}}}};
        player.wait(1s);
        for (const NodeView& face : player.nodes("face")) {
            EXPECT_THAT(face.look, testing::AnyOf("heart", "star", "square", "disc", "diamond"));
        }
    }
}

TEST(JungleCollapse, TakesNoChainInTheCountdownAndNoneOfTwo) {
    Player player{Game::JungleCollapse};
    const SeenBoard board{player, 7, 9};
    // Drawn before the countdown is over, so it must change nothing; the board read above
    // therefore still holds for the next stroke.
    player.drag(board.at(board.longestChain()));
    player.wait(1850ms);
    // Two tiles are marked under the finger, but three are needed to score.
    trace(player, board.at(board.longestChain(2)));
    EXPECT_EQ(player.nodes("mark").size(), 2);
    player.up({0, 0});
    EXPECT_THAT(player.nodes("mark"), IsEmpty());
    EXPECT_EQ(player.text("tf_score"), "0");
}

TEST(JungleCollapse, ChainsRecordsAndBonusTilesShowInTheScoreAtOnce) {
    Player player{Game::JungleCollapse, {.seed = 2}};
    player.wait(1850ms);
    // The first record is a chain of 5. Each one beaten raises the mark by one only, however long
    // the chain was.
    int score = 0, record = 5, factors = 0, gifts = 0;
    while (player.state() == "g82") {
        const SeenBoard board{player, 7, 9};
        Cells chain = board.longestChain();
        std::string bonus;
        if (player.shows("bonus")) {
            const NodeView badge = player.node("bonus");
            board.forEachPath([&](const Cells& path) {
                // Prefers a chain that starts on the bonus tile, even if a longer one exists
                // elsewhere, so that bonuses are met often enough to be tested.
                if (path.size() < 3 || path[0] != board.layout.cellAt(badge.centre())) return;
                chain = path;
                bonus = badge.text;
            });
            // The longest chain may run over the bonus tile without starting there, and then earns
            // the bonus as well.
            if (std::ranges::count(chain, board.layout.cellAt(badge.centre()).value())) bonus = badge.text;
        }
        const int length = std::ssize(chain);
        const int time = std::stoi(player.text("tf_time"));
        ASSERT_GE(length, 3);
        player.drag(board.at(chain));

        // From five tiles on there is an extra: 5 give 250 + 5 * 10 * 1 = 300, and 7 give 350 + 5
        // * 12 * 3 = 530.
        int points = 50 * length + (length >= 5 ? 5 * (length + 5) * (length - 4) : 0);
        // The sign takes more than one byte, so the factor is read from the end of the text. It
        // applies to the points of the chain but not to gifts or records.
        if (bonus.starts_with("×")) points *= bonus.back() - '0', ++factors;
        if (bonus.starts_with("+")) score += std::stoi(bonus), ++gifts;
        if (length >= record) score += 1000, ++record;
        score += points;
        ASSERT_EQ(player.text("pill/tf_score"), std::to_string(score));
        // Only the chain's own points fly up; a gift and the 1000 for a record go straight to the
        // score.
        EXPECT_EQ(player.text("mcScore"), std::to_string(points));
        EXPECT_EQ(player.text("tf_time"), std::to_string(time + (length >= 7 ? 2 : 0)));
        player.wait(3s);
    }
    EXPECT_GT(record, 7);
    EXPECT_GT(factors, 0);
    EXPECT_GT(gifts, 0);
    EXPECT_EQ(player.score(), score);
}

// A loop as it is drawn, with its first cell repeated at the end, and the number of pieces it
// encloses.
struct Loop {
    Cells entries;
    int inside = 0;
    // The repeated cell counts, so a loop of 4 cells has 5 entries and is worth 2 * 25 = 50, or
    // 100 with one piece inside.
    int worth() const { return 2 * std::ssize(entries) * std::ssize(entries) + 50 * inside; }
};

Loop longestLoop(const SeenBoard& board) {
    Loop loop;
    board.forEachPath([&](const Cells& path) {
        // Any path of at least three cells whose ends touch can be closed. The first of the
        // greatest length is kept.
        if (path.size() > std::max<std::size_t>(loop.entries.size(), 2) && touchesAround(path[0], path.back()))
            loop.entries = path;
    });
    // A cell is inside if the loop passes it on the left, on the right, above and below. Each loop
    // cell in its row or column is reduced to one of these directions.
    for (const auto& [cell, look] : board.looks) {
        std::set<Cell> sides;
        for (const Cell on : loop.entries) {
            if (on.col == cell.col || on.row == cell.row)
                sides.insert({std::clamp(on.col - cell.col, -1, 1), std::clamp(on.row - cell.row, -1, 1)});
        }
        // A cell of the loop itself gives 0, 0, which could make up four directions with three
        // real ones, so it is ruled out by name.
        loop.inside += sides.size() == 4 && !sides.contains({0, 0});
    }
    // Added last, so that the search above sees each cell once. If no loop was found, at() throws.
    loop.entries.push_back(loop.entries.at(0));
    return loop;
}

TEST(Colonies, ReopenedLoopScoresNothing) {
    Player player{Game::Colonies};
    EXPECT_THAT(player.nodes("Tile40"), IsEmpty());
    player.wait(1s);
    const SeenBoard board{player, 6, 8};
    const Cells loop = longestLoop(board).entries;
    trace(player, board.at(loop));
    // The first cell is in the list twice but is marked once.
    EXPECT_EQ(player.nodes("mark").size(), loop.size() - 1);
    EXPECT_THAT(player.soundEvents(), testing::Contains(SoundEvent{Sound::Closed, 3}));
    // One step back opens the loop, and letting go then must take nothing from the board.
    player.move(board.at(loop[loop.size() - 2]));
    EXPECT_THAT(player.nodes("mark"), IsEmpty());
    player.up({0, 0});
    player.wait(1s);
    EXPECT_EQ(player.text("tf_score"), "0");
    EXPECT_EQ(SeenBoard(player, 6, 8).looks, board.looks);
}

TEST(Colonies, LoopsTakeWhatTheyEncloseAndWinTheHardestChallenge) {
    Player player;
    player.openMenu();
    const Challenge top = topChallenge(Game::Colonies);
    player.shell().startChallenge(top);
    player.wait(1s);
    int score = 0, enclosed = 0;
    while (player.state() == "g40") {
        const SeenBoard board{player, 6, 8};
        const Loop loop = longestLoop(board);
        player.drag(board.at(loop.entries));
        score += loop.worth();
        enclosed += loop.inside;
        ASSERT_EQ(player.text("tf_score"), std::to_string(score));
        EXPECT_EQ(player.text("tf_current"), std::to_string(loop.worth()));
        // The pieces of the loop, less the repeated first one, vanish together with those inside.
        EXPECT_EQ(std::ssize(player.nodes("vanishing")), std::ssize(loop.entries) - 1 + loop.inside);
        player.wait(3s);
    }
    EXPECT_GT(enclosed, 0);
    EXPECT_TRUE(player.shell().challenges.isFinished(top.id)) << score;
}

TEST(BoardGames, StrokesWhilePiecesFallAndDropInHarmNothing) {
    struct Case {
        Game game;
        int cols;
        int rows;
        Millis intro;
        const char* exit;
    };
    for (const auto& [game, cols, rows, intro, exit] : {
             Case{Game::TheHearts2, 5, 5, 750ms, "btnQuit"},
             Case{Game::JungleCollapse, 7, 9, 1850ms, "btnExit"},
             Case{Game::Colonies, 6, 8, 1s, "btnQuit"},
         }) {
        SCOPED_TRACE(numberOf(game));
        Player player{game};
        player.wait(intro);
        int score = 0;
        for (int move = 1; move <= 6; ++move) {
            const SeenBoard board{player, cols, rows};
            player.drag(board.at(game == Game::Colonies ? longestLoop(board).entries : board.longestChain()));
            // Proves that the pieces are still moving; otherwise the strokes that follow would
            // test nothing.
            ASSERT_GT(misplacement(player, board), 10) << "the pieces are on their way";
            scribble(player, board.layout.area, 20, move);
            player.wait(1s);

            // Read again after the fall, to see that every place holds one piece and none is
            // doubled or left on its way.
            const SeenBoard after{player, cols, rows};
            EXPECT_EQ(std::ssize(after.looks), cols * rows);
            EXPECT_EQ(std::ssize(player.nodes("face")), cols * rows);
            EXPECT_LT(misplacement(player, after), 0.5);
            EXPECT_THAT(player.nodes("mark"), IsEmpty());
            const int now = std::stoi(player.text("pill/tf_score"));
            // The random strokes may score as well, so the exact sum isn't known. The score only
            // has to rise, and it is taken from the screen for the next move.
            EXPECT_GT(now, score);
            score = now;
        }
        player.tap(exit);
        EXPECT_EQ(player.score(), score);
    }
}

} // namespace
} // namespace quorbix
