/*
 * Plays WordCage, where a cage of nine places is set on the board and words are made from the
 * tiles inside it. caged reads the tiles whose look says they are in the cage, and chooseWord
 * moves the cage about until findWord succeeds there. The board takes no taps until settleTime has
 * passed, so the tests wait for that before they choose a word.
 */
#include "games/wordbuild/tile_player.hpp"

namespace quorbix {
namespace {

constexpr Millis settleTime = 600ms;

TileViews tiles(const Player& player) { return openTiles(player, "holder/tile"); }

TileViews caged(const Player& player) {
    TileViews inside = tiles(player);
    std::erase_if(inside, [](const NodeView& tile) { return tile.look != "caged"; });
    return inside;
}

/// Tries the cage in one place after another until it holds a word of this length, and taps that word.
TileViews chooseWord(Player& player, int length) {
    for (const NodeView& place : tiles(player)) {
        // While a cage is set, a tap outside it only lifts it, so the old one is erased before the
        // next place is tapped.
        player.tap("btnErase");
        player.tap(place);
        const TileViews word = findWord(caged(player), length, length);
        tapAll(player, word);
        if (!word.empty()) return word;
    }
    throw std::runtime_error{"no cage holds such a word"};
}

TEST(WordCage, CageFollowsTheFingerAndIsFixedWhereItLifts) {
    Player player{Game::WordCage};
    const TileViews all = player.nodes("tile");
    ASSERT_EQ(all.size(), 74U);
    player.tap(all[0]);
    player.wait(settleTime);
    EXPECT_THAT(caged(player), testing::IsEmpty());

    player.down(all[2 * 11 + 5].centre());
    EXPECT_THAT(player.text("cage"), testing::MatchesRegex("([A-Z] ){6}- - -"));
    player.move(all[0].centre());
    player.up(all[0].centre());
    const TileViews inside = caged(player);
    ASSERT_EQ(inside.size(), 9U);
    // The cage stays within the board: set on the corner tile, it reaches to the third tile of the
    // third row, with eleven tiles to a row.
    EXPECT_EQ(inside.back().box, all[2 * 11 + 2].box);
    EXPECT_EQ(player.text("tf_res"), "");

    tapAll(player, {inside[0], inside[1], inside[0]});
    // The second tap on the first letter takes back the whole word, not just that letter.
    EXPECT_EQ(player.text("tf_tempscore"), "0");
    EXPECT_EQ(caged(player).size(), 9U);
    player.tap(all.back());
    EXPECT_THAT(caged(player), testing::IsEmpty());
}

TEST(WordCage, LongWordRenewsItsTilesAndShortWordUsesThemUp) {
    Player player{Game::WordCage};
    player.wait(settleTime);
    const TileViews longWord = chooseWord(player, 5);
    player.tap("btnSubmit");
    tapAll(player, {longWord[0], longWord[0]}); // it is shrinking
    EXPECT_EQ(player.text("tf_res"), "");
    player.wait(400ms);
    EXPECT_EQ(tiles(player).size(), 74U);

    const TileViews shortWord = chooseWord(player, 4);
    player.tap("btnSubmit");
    EXPECT_EQ(tiles(player).size(), 70U);
    player.tap("btnScore");
    player.tap("btnYes");
    // Both words earn 20 on top of their letters, and the one of five letters another 30.
    EXPECT_EQ(player.score(), pointsOf(longWord) + 20 + 30 + pointsOf(shortWord) + 20);
}

TEST(WordCage, WordOutlastsTheHintAndTheExitRecordsNothing) {
    Player player{Game::WordCage};
    player.wait(settleTime);
    const TileViews word = chooseWord(player, 3);
    const Point button = player.node("btnScore").centre();
    player.down(button);
    // The hint borrows the field of the word while the button is held, and the word must be back
    // after the refusal.
    EXPECT_EQ(player.text("tf_res"), "SUBMIT SCORE!");
    player.up(button);
    player.tap("btnNo");
    EXPECT_EQ(player.text("tf_res"), lettersOf(word));
    player.tap("btnSubmit");
    player.tap("btnExit");
    EXPECT_EQ(player.state(), "menu");
    EXPECT_EQ(player.storedNumber("quorbixes", "g44"), 0);
}

} // namespace
} // namespace quorbix
