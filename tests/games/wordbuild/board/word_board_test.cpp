// The board itself: its rules, and how it answers the finger.
#include "board_player.hpp"
#include "content/library.hpp"
#include "games/wordbuild/board/letter_field.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

/// VUZEZUZ, resumed with 100 points on a board whose two lowest rows are these.
struct KnownBoard : BoardPlayer {
    KnownBoard() : BoardPlayer{Game::Vuzezuz, {.stores = {{"savedgame11", round()}}}} { tap("btn1"); }

    static StoreData round() {
        // Eight empty rows of seven come first, so the letters fill rows 8 and 9 of the ten.
        const std::string cells = std::string(56, '.') + "CXTSDOG" + "ZAKHENS";
        return {{"saved7", StoreValue{StoreValue::List{cells, 0, 15'000}}}, {"score7", 100}};
    }

    // The X lies right above the A and drops into its cell when the A is played.
    const Cell c{0, 8}, x{1, 8}, t{2, 8}, s{3, 8}, a{1, 9}, g{6, 8};
};

TEST(WordBoard, DragShowsTheWordAsItGrowsAndGoingBackTakesALetterBack) {
    KnownBoard player;
    const std::vector<Point> cats = player.pointsAlong({player.c, player.a, player.t, player.s});
    player.down(cats[0]);
    player.move(cats[1]);
    EXPECT_EQ(player.node("strip").look, "open");
    player.move(cats[2]);
    player.move(cats[3]);
    EXPECT_EQ(player.text("tf_word"), "CATS");
    EXPECT_EQ(player.text("tf_current"), "+34"); // (8 + 2 + 2 + 5) x 2
    EXPECT_EQ(player.node("strip").look, "valid");

    // Going back to the T drops the S, so lifting there hands in CAT, which adds 12 x 1 to the
    // 100.
    player.move(cats[2]);
    player.up(cats[2]);
    EXPECT_EQ(player.text("tf_score"), "112");
    EXPECT_EQ(player.letters().at(player.a)->letter, 'X') << "the column falls";
}

TEST(WordBoard, TapsSpellTooAndOnlyAWordScores) {
    KnownBoard player;
    // The T tapped twice hands the word in.
    player.tapAlong({player.c, player.x, player.t, player.t});
    EXPECT_EQ(player.text("refusal"), "CXT: NOT A WORD");
    EXPECT_EQ(player.text("tf_score"), "100");

    player.tapAlong({player.g, player.c});
    EXPECT_EQ(player.text("tf_word"), "C") << "a tile out of reach starts a new word";
    // The word grows from C to CA and CAX, shrinks to CA as the A is tapped again, and becomes
    // CAT, which the second T hands in.
    player.tapAlong({player.a, player.x, player.a, player.t, player.t});
    EXPECT_EQ(player.text("tf_score"), "112");
}

TEST(WordBoard, DragDropsALetterThatWasOnlyTouched) {
    KnownBoard player;
    player.tapAlong({player.x});
    // Were the X kept, the drag would not spell CAT.
    player.drag(player.pointsAlong({player.c, player.a, player.t}));
    EXPECT_EQ(player.text("tf_score"), "112");
}

TEST(WordBoard, QuickDragTakesTheTilesThatItCrosses) {
    KnownBoard player;
    // Only the two ends are given; the O must be picked up from the line between them.
    player.drag(player.pointsAlong({{4, 8}, player.g}));
    EXPECT_EQ(player.text("tf_score"), "119"); // DOG: 7 + 3 + 9
}

TEST(WordBoard, MarksReachWhereTheySay) {
    const BoardLetters grid{7, 7};
    const auto targets = [&](LetterReach reach) {
        return std::ranges::count_if(grid.cells(), [&](Cell to) { return reaches(reach, {1, 3}, to); });
    };
    EXPECT_EQ(targets(LetterReach::Neighbour), 8);
    // From column 1, row 3, the row and the column give 6 each. The diagonals give 1 + 1 to the
    // left and 3 + 3 to the right, and two of a knight's eight jumps would leave the board on the
    // left.
    EXPECT_EQ(targets(LetterReach::Straight), 12);
    EXPECT_EQ(targets(LetterReach::Diagonal), 8);
    EXPECT_EQ(targets(LetterReach::Knight), 6);
}

TEST(WordBoard, RefilledBoardKeepsItsDoublesAndSeveralFreshWords) {
    Random random{3};
    const Dictionary& dictionary = testLibrary().dictionary();
    LetterField field{{.gaps = FieldRules::Gaps::Refill, .doubles = 2, .wordsCountOnce = true}, dictionary, random};
    field.deal(8);
    const auto isFresh = [&](const std::string& word) { return !field.isSpent(word); };
    for (int move = 0; move < 150; ++move) {
        // Played words are spent here, so each move must still leave six that are not.
        const std::vector<BoardPath> words = findBoardWords(field.letters(), dictionary, 6, isFresh);
        ASSERT_EQ(words.size(), 6U);
        field.play(random.pick(words));
        // Eight rows of seven, so every gap has been refilled.
        ASSERT_EQ(field.tileCount(), 56);
        ASSERT_EQ(doublesAlong(field.letters(), field.letters().filledCells()), 2);
    }
}

TEST(WordBoard, DemoDrawsItsLineAndStartsAgain) {
    Player player;
    player.openHowTo(Game::VizuViror);
    const Point start = player.node("demo/m").box.origin();
    player.wait(2175ms);
    // The mark's origin, not its centre, is what arrives at the middle of the tile.
    EXPECT_LT(distance(player.node("demo/m").box.origin(), player.node("demo/c7").centre()), 1);
    player.wait(500ms);
    EXPECT_FALSE(player.shows("demo/line"));
    // The line goes first, and the mark is back at its start a frame later.
    player.wait(frameTime);
    EXPECT_EQ(player.node("demo/m").box.origin(), start);
}

} // namespace
} // namespace quorbix
