/*
 * Plays the rectangle game by finding four like dots at the corners of a rectangle and tapping
 * them. largestRectangle works on a SeenBoard and returns the corners in a fixed order, on which
 * areaOf and the tests rely. One test feeds it wrong taps, the other plays a challenge to its end
 * and checks score and falling dots after each move.
 */
#include "games/arcade/boards/seen_board.hpp"
#include "shell/app_shell.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both ends count: corners at (1, 2) and (4, 3) span 4 * 2 = 8 cells.
int areaOf(const Cells& corners) {
    return corners.empty() ? 0 : (corners[1].col - corners[0].col + 1) * (corners[1].row - corners[0].row + 1);
}

/// Top left, bottom right, then the other two.
Cells largestRectangle(const SeenBoard& board) {
    Cells best;
    for (const auto& [a, look] : board.looks) {
        for (const auto& [b, otherLook] : board.looks) {
            // The second corner must lie strictly right of and below the first, so a rectangle is
            // at least 2 by 2 and is not found again from its other corners.
            if (b.col <= a.col || b.row <= a.row || otherLook != look) continue;
            const Cells corners{a, b, {a.col, b.row}, {b.col, a.row}};
            if (board.look(corners[2]) == look && board.look(corners[3]) == look && areaOf(corners) > areaOf(best))
                best = corners;
        }
    }
    return best;
}

TEST(FourDots, WrongTapsClearEveryMarker) {
    Player player{Game::FourDots};
    player.wait(1s);
    const SeenBoard board{player, 8, 8};
    const Cells corners = largestRectangle(board);
    Cell stray, other;
    for (const auto& [cell, look] : board.looks) {
        // `stray` looks like the corners but completes no rectangle with them; `other` has a
        // different look.
        if (!std::ranges::count(corners, cell)) (look == board.look(corners[0]) ? stray : other) = cell;
    }
    const auto soundsOf = [&](const Cells& taps) {
        for (const Cell cell : taps) player.tap(board.at(cell));
        EXPECT_THAT(player.nodes("mark"), IsEmpty());
        EXPECT_EQ(player.text("tf_c"), "");
        return player.sounds();
    };
    constexpr Sound click = Sound::clickSound;
    EXPECT_THAT(soundsOf({corners[0], other}), ElementsAre(click, Sound::combo));
    // Tapping a marked dot again takes the markers back without a sound of its own, unlike a wrong
    // dot, which ends in `combo`.
    EXPECT_THAT(soundsOf({corners[0], corners[1], corners[0]}), ElementsAre(click, click));
    EXPECT_THAT(soundsOf({corners[0], corners[1], stray}), ElementsAre(click, click, click, Sound::combo));
    EXPECT_THAT(soundsOf({corners[0], corners[2], corners[1], stray}), ElementsAre(click, click, click, Sound::combo));
    EXPECT_EQ(player.text("tf_score"), "0");
}

TEST(FourDots, RectanglesScoreFallAndWinTheHardestChallenge) {
    Player player;
    player.openMenu();
    const Challenge top = topChallenge(Game::FourDots);
    player.shell().startChallenge(top);
    player.wait(1s);
    for (int score = 0; player.state() == "g34"; player.wait(3s)) {
        const SeenBoard board{player, 8, 8};
        const Cells corners = largestRectangle(board);
        // `at` throws if the board holds no rectangle, which fails the test here.
        for (int i = 0; i < 3; ++i) player.tap(board.at(corners.at(i)));
        EXPECT_EQ(player.text("tf_c"), std::to_string(10 * areaOf(corners)));
        player.tap(board.at(corners[3]));
        score += 10 * areaOf(corners);
        ASSERT_EQ(player.text("tf_score"), std::to_string(score));

        player.wait(375ms);
        // The winning move leaves the game, and then there is no board left to check.
        if (player.state() != "g34") break;
        player.tap(board.at(Cell{4, 4}));
        EXPECT_THAT(player.nodes("mark"), IsEmpty()) << "the board is still settling";
        player.wait(25ms);
        const SeenBoard after{player, 8, 8};
        const int height = corners[1].row - corners[0].row + 1;
        for (const auto& [cell, look] : board.looks) {
            // Dots beside or below the rectangle keep their cells, those above drop by its height:
            // with rows 3 to 4 cleared, a dot in row 1 is expected in row 3. Cleared cells and
            // refills are not compared.
            const bool stays = cell.col < corners[0].col || cell.col > corners[1].col || cell.row > corners[1].row;
            if (stays || cell.row < corners[0].row) {
                EXPECT_EQ(after.look(cell + Cell{0, stays ? 0 : height}), look);
            }
        }
    }
    EXPECT_TRUE(player.shell().challenges.isFinished(top.id));
}

} // namespace
} // namespace quorbix
