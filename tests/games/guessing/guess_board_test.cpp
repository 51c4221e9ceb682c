/*
 * Checks how GuessBoard places its tiles, picks its scale and keeps long library texts legible, on
 * boards added straight to a player's screen.
 */
#include "games/common/guess_board.hpp"

#include "content/library.hpp"
#include "shell/app_shell.hpp"
#include "support/player.hpp"
#include "ui/layout.hpp"

#include <gtest/gtest.h>

namespace quorbix {
namespace {

TEST(GuessBoard, WrapsWholeWordsAndShowsSignsFromTheStart) {
    Player player;
    const auto& board = player.shell().screen().add<GuessBoard>("It's a trap, friend", GuessBoard::Layout{stageBox});
    const auto& tiles = board.tiles();
    // Signs have tiles and spaces have none, so tile 4 is the "a" after "It's" and tile 10 is the
    // "f" of "friend", which starts the second line.
    EXPECT_EQ(tiles[4]->position(), (Point{134, 0}));
    EXPECT_EQ(tiles[10]->position(), (Point{0, 38}));
    EXPECT_TRUE(tiles[1]->isHidden() && !tiles[2]->isHidden());
}

TEST(GuessBoard, WideBoardShrinksInSteps) {
    Player player;
    const GuessBoard::Layout layout{.area = band(0, 200, 15), .largestScale = 1.4, .scaleStep = 0.05};
    EXPECT_DOUBLE_EQ(player.shell().screen().add<GuessBoard>("ancient", layout).scale().x, 1.4);
    // Eleven letters need six steps of 0.05 down from 1.4.
    EXPECT_DOUBLE_EQ(player.shell().screen().add<GuessBoard>("inquisitive", layout).scale().x, 1.1);
}

TEST(GuessBoard, EverySayingIsLegibleAt300High) {
    Player player;
    const GuessBoard::Layout layout{.area = band(0, 300, 6), .wordSpacer = 10};
    for (const char* table : {"guessing/quotations", "guessing/laws"}) {
        for (const std::string& text : testLibrary().column(table)) {
            if (text.size() < 100) continue;
            auto& board = player.shell().screen().add<GuessBoard>(text, layout);
            // The tile is uncovered before its child is measured. The size on screen is the
            // child's text size times the scale of the board.
            board.tiles().front()->uncover();
            EXPECT_GE(board.tiles().front()->children().front()->describe().textSize * board.scale().x, 11) << text;
            board.remove();
        }
    }
}

} // namespace
} // namespace quorbix
