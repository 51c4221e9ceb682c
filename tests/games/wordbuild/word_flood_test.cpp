/*
 * Plays WordFlood, where letters keep dropping onto the board and the game ends when one finds no
 * free slot. The tests compare the number of open letters before and after exact waits, which
 * fixes the pace of the drop to the millisecond.
 */
#include "games/wordbuild/tile_player.hpp"

namespace quorbix {
namespace {

TileViews letters(const Player& player) { return openTiles(player, "tiles/letter"); }

TEST(WordFlood, EndsWhenALetterFindsNoSlot) {
    Player player{Game::WordFlood};
    EXPECT_EQ(letters(player).size(), 9U);
    // Nine of 35 slots are full at the start. 26 letters fill the rest and the 27th ends the game:
    // 27 * 1600 ms = 43.2 s.
    EXPECT_EQ(player.waitForState("over", 60s), (35 - 9 + 1) * 1600ms);
}

TEST(WordFlood, LastLetterCountsTwiceAndAnUnlitSubmitErases) {
    Player player{Game::WordFlood};
    const TileViews word = findWord(letters(player), 4, 4);
    player.tap(word.at(0));
    player.tap("btnSubmit");
    EXPECT_EQ(player.text("tf_word"), "");

    tapAll(player, word);
    player.tap("btnSubmit");
    EXPECT_EQ(letters(player).size(), 9U - 4 + 1);
    player.tap("btnExit");
    EXPECT_EQ(player.score(), pointsOf(word) + pointsOf({word.back()}) + 16);
}

TEST(WordFlood, EachWordQuickensTheDropDownTo790Milliseconds) {
    Player player{Game::WordFlood};
    for (int words = 0; words < 56;) {
        const TileViews word = findWord(letters(player), 3, 3);
        if (word.empty()) {
            player.wait(1600ms);
            continue;
        }
        tapAll(player, word);
        player.tap("btnSubmit");
        if (++words != 1 && words != 54) continue;
        const std::size_t before = letters(player).size();
        // Each word takes 15 ms off the interval, which is 1585 ms after the first and 1600 - 54 *
        // 15 = 790 ms after the 54th. The wait stops 1 ms short of the drop.
        player.wait(words == 1 ? 1584ms : 789ms);
        EXPECT_EQ(letters(player).size(), before);
        player.wait(1ms);
        EXPECT_EQ(letters(player).size(), before + 1);
    }
    const std::size_t before = letters(player).size();
    // Two more words have been played since the 54th and the interval is still 790 ms.
    player.wait(10 * 790ms);
    EXPECT_EQ(letters(player).size(), before + 10);
}

TEST(WordFlood, PauseOutlastsThePointsNoticeAndBringsBackOnlyTheTilesOnTheBoard) {
    Player player{Game::WordFlood};
    tapAll(player, findWord(letters(player), 3, 3));
    player.tap("btnSubmit");
    const std::string before = lettersOf(letters(player));
    player.tap("btnPause");
    player.wait(60s);
    EXPECT_EQ(player.text("tf_points"), "PAUSED");
    EXPECT_FALSE(player.shows("letter"));
    player.tap("btnPause");
    EXPECT_EQ(lettersOf(letters(player)), before);
}

} // namespace
} // namespace quorbix
