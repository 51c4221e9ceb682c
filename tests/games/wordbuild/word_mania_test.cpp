/*
 * Plays WordMania, where a tile can serve in two words and looks "dead" after the first. Words are
 * chosen with findWord from the tiles on the board and submitted with btnSubmit. The tests follow
 * what a used tile does to combos, to the number of tiles and to the time of later levels, and
 * then the refresh, the pause and the game without a clock.
 */
#include "games/wordbuild/tile_player.hpp"
#include "ui/text.hpp"

#include <set>

namespace quorbix {
namespace {

TileViews letters(const Player& player) { return openTiles(player, "board/letter"); }

bool isUsed(const NodeView& tile) { return tile.look == "dead"; }

void playWord(Player& player, const TileViews& word) {
    tapAll(player, word);
    player.tap("btnSubmit");
}

TEST(WordMania, TileServesTwoWordsAndOnlyTheFirstCanBeACombo) {
    Player player{Game::WordMania};
    const TileViews word = findWord(letters(player), 4, 4, [](const TileViews& tiles) { return comboOf(tiles) == 3; });
    tapAll(player, word);
    player.tap(word.at(0));
    EXPECT_EQ(player.text("tf_combo"), "3X COMBO");
    player.tap("btnSubmit");

    tapAll(player, word);
    EXPECT_TRUE(player.shows("info"));
    player.wait(1s);
    // The tiles are used now, so the same word is worth its bare points, and submitting it again
    // does not raise the count of words.
    EXPECT_EQ(player.text("tf_current"), numbered("+", pointsOf(word)));
    player.tap("btnSubmit");
    EXPECT_EQ(player.text("tf_word"), "");
    EXPECT_EQ(player.text("game/tf_count"), "WORDS: 1");

    const TileViews second = findWord(word, 3, 3);
    playWord(player, second);
    EXPECT_EQ(letters(player).size(), 22U);
    player.tap("btnExit");
    // Only the first word is multiplied by its combo of three. The second is made of used tiles,
    // three of which leave the board with it.
    EXPECT_EQ(player.score(), pointsOf(word) * 3 + pointsOf(second));
}

TEST(WordMania, LevelsPayForTheSecondsLeftAndShrinkWithEachLostTileButNotBelowZero) {
    Player player{Game::WordMania};
    std::set<std::string> played;
    int limit = 120;
    for (int level = 1, lost = 0, levelsAtZero = 0; levelsAtZero == 0;) {
        // Words that bring in the rarest unused letter, and waste used tiles.
        TileViews tiles = letters(player);
        // Used tiles count as 0 and go to the end, so tiles[0] is the unused tile with the most
        // points, and the filter insists on it.
        std::ranges::stable_sort(tiles, std::greater{},
                                 [](const NodeView& tile) { return isUsed(tile) ? 0 : pointsOf({tile}); });
        const TileViews word = findWord(tiles, 3, 4, [&](const TileViews& each) {
            return !played.contains(lettersOf(each)) && std::ranges::count(each, tiles[0].box, &NodeView::box) > 0;
        });
        ASSERT_FALSE(word.empty()) << "level " << level;
        played.insert(lettersOf(word));
        lost += static_cast<int>(std::ranges::count_if(word, isUsed));
        // Used tiles share one look, which comboOf would take for a colour, so a word that begins
        // with one counts once.
        const int value = pointsOf(word) * (isUsed(word[0]) ? 1 : comboOf(word));
        const int before = std::stoi(player.text("tf_score"));
        playWord(player, word);
        if (player.text("tf_level") == numbered("LEVEL: ", level)) continue;

        // Nothing in the loop waits, so the full limit is still on the clock and pays ten points a
        // second.
        EXPECT_EQ(player.text("tf_score"), std::to_string(before + value + limit * 10));
        // limit is still that of the level just finished. The loop therefore ends only after a
        // level of zero seconds has been passed, which pays no bonus.
        levelsAtZero += limit == 0 ? 1 : 0;
        limit = std::max(120 - 2 * lost, 0);
        ASSERT_EQ(player.text("tf_time"), std::to_string(limit));
        ++level;
    }
    EXPECT_EQ(player.waitForState("over"), 1s);
}

TEST(WordMania, RefreshesCostTimeAndThePauseStopsIt) {
    Player player{Game::WordMania};
    const std::string before = lettersOf(letters(player));
    player.tap("btnRefresh");
    player.tap("btnRefresh");
    EXPECT_NE(lettersOf(letters(player)), before);
    EXPECT_FALSE(player.shows("btnRefresh"));
    player.tap("btnPause");
    player.wait(200s);
    EXPECT_THAT(letters(player), testing::IsEmpty());
    player.tap("mcEnd");
    // The two refreshes took ten of the 120 seconds, and the 200 seconds of the pause took none.
    EXPECT_EQ(player.waitForState("over", 200s), 110s);
}

TEST(WordMania, RelaxHasNoClock) {
    Player player{Game::WordMania, {.relax = true}};
    player.wait(200s);
    EXPECT_FALSE(player.shows("tf_time"));
    player.tap("btnEnd");
    EXPECT_EQ(player.state(), "over");
}

} // namespace
} // namespace quorbix
