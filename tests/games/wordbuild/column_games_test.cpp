/*
 * Plays two games of lettered blocks through the screen: WordGram, partly from rounds that
 * withSaved puts into the store, and HiddenWords from a fresh deal. A saved round is described as
 * one string a column, and columnsOf reads the screen back in the same form. resume takes a saved
 * round up before its blocks are touched; where the deal is not known, the tests search the blocks
 * for a word and work its score out from the tiles.
 */
#include "content/library.hpp"
#include "games/wordbuild/tile_player.hpp"
#include "shell/app_shell.hpp"
#include "ui/text.hpp"

namespace quorbix {
namespace {

using Columns = std::vector<std::string>;

/// The columns are given from the bottom up.
PlayerOptions withSaved(const Columns& columns, Score score = 100) {
    StoreData saved{{"score11", score}};
    char name = 'a';
    for (const std::string& column : columns) {
        // The store keeps a column from the top down, so CX as the first column goes into g11_a as
        // X, C.
        saved[std::string{"g11_"} + name++] = listOf(characters(std::string(column.rbegin(), column.rend())));
    }
    return {.stores = {{"savedgame11", saved}}};
}

void resume(Player& player) {
    player.tap("btn1");
    player.wait(200ms);
}

TileViews blocks(const Player& player) { return openTiles(player, "block"); }

Columns columnsOf(const Player& player) {
    Columns columns;
    for (const char name : std::string_view{"abcdef"}) {
        TileViews column = player.nodes(name + std::string{"/block"});
        // y grows downwards, so the greatest comes first and the column reads from the bottom up.
        std::ranges::sort(column, std::greater{}, [](const NodeView& block) { return block.box.y; });
        columns.push_back(lettersOf(column));
    }
    return columns;
}

TEST(WordGram, WordScoresByLengthAndRefillsItsColumnsAndTwoMore) {
    Player player{Game::WordGram, withSaved({"CX", "A", "TZ", "E", "Y", "E"})};
    resume(player);
    tapAll(player, spell(blocks(player), "EYE"));
    // The Y is in the middle and stays; the next tap, on the last E, takes that letter back.
    player.tap("e/block");
    EXPECT_EQ(player.text("tf_word"), "EYE");
    player.tap("d/block");
    EXPECT_EQ(player.text("tf_word"), "EY");
    EXPECT_EQ(player.node("d/block").alpha, 0.5);
    // EY earns nothing: the 136 below is the saved 100 and CAT's 12 x 3.
    player.tap("btnSubmit");
    player.tap("btnErase");

    tapAll(player, spell(blocks(player), "CAT"));
    player.tap("btnSubmit");
    player.wait(200ms);
    EXPECT_EQ(player.text("tf_score"), "SCORE: 136");
    // Three blocks go, one comes back to each of their columns and two more fall: 8 - 3 + 3 + 2 =
    // 10.
    EXPECT_EQ(blocks(player).size(), 8U + 2);
    EXPECT_THAT(columnsOf(player)[0], testing::MatchesRegex("X..?"));
}

TEST(WordGram, BlockThatLandsAcrossTheTopLineEndsTheRound) {
    Player player{Game::WordGram, withSaved({"XXXXXXXX", "", "", "", "", ""})};
    resume(player);
    player.tap("btnPlus");
    player.wait(1s);
    player.tap("btnPlus");
    EXPECT_FALSE(player.shows("btnPlus"));
    EXPECT_EQ(player.waitForState("over"), 200ms);
    EXPECT_EQ(player.score(), 100);
    EXPECT_EQ(player.storedNumber("savedgame11", "score11"), 0);
}

TEST(WordGram, FallingBlockLandsOnItsNewSlotWhenItsColumnClosesUp) {
    Player player{Game::WordGram, withSaved({"STONEXXXX", "", "", "", "", ""})};
    resume(player);
    tapAll(player, spell(blocks(player), "STONE"));
    player.tap("btnPlus");
    player.wait(100ms);
    // The new block is still in the air when the five at the bottom go, so the slot it was heading
    // for moves down.
    player.tap("btnSubmit");
    player.wait(1s);

    const TileViews column = player.nodes("a/block");
    // Four X, the block that fell and one refill make six.
    ASSERT_GE(column.size(), 6U);
    for (std::size_t i = 1; i < column.size(); ++i) EXPECT_NEAR(column[i].box.bottom(), column[i - 1].box.y, 0.01);
}

TEST(WordGram, EveryWordIsSavedAndOutlastsAKill) {
    Player player{Game::WordGram};
    player.wait(200ms);
    EXPECT_EQ(blocks(player).size(), 12U);
    const TileViews word = findWord(blocks(player), 5, 5);
    tapAll(player, word);
    player.tap("btnSubmit");
    player.wait(200ms);
    const Columns before = columnsOf(player);

    player.killAndRestart();
    player.open(Game::WordGram);
    resume(player);
    EXPECT_EQ(columnsOf(player), before);
    // The round began at 0, so the score is that of one five-letter word: its points x 5.
    EXPECT_EQ(player.text("tf_score"), numbered("SCORE: ", pointsOf(word) * 5));
    EXPECT_FALSE(player.shows("btnSave"));

    tapAll(player, findWord(blocks(player), 3, 5));
    player.tap("btnSubmit");
    player.tap("btnSave");
    EXPECT_EQ(player.state(), "menu");
    player.open(Game::WordGram);
    player.tap("btn2");
    EXPECT_EQ(player.storedNumber("savedgame11", "score11"), 0);
}

TEST(WordGram, PassAndPlayLeavesTheWaitingRoundAlone) {
    Player player{withSaved({"C", "A", "T", "", "", ""})};
    // A round played alone is stored after each word; this one must leave the store as it was.
    const StoreData before = player.store("savedgame11");
    player.shell().multiplayer = true;
    player.shell().playFromSaved(Game::WordGram);
    player.wait(300ms);
    tapAll(player, findWord(blocks(player), 3, 5));
    player.tap("btnSubmit");
    EXPECT_NE(player.text("tf_score"), "SCORE: 0");
    EXPECT_FALSE(player.shows("btnSave"));
    EXPECT_EQ(player.store("savedgame11"), before);
}

TEST(WordGram, DamagedSaveIsNotOffered) {
    for (const Columns& columns :
         {Columns{"C", "A", "T"}, Columns{"C", "A", "T", "7", "", ""}, Columns(6), Columns(6, std::string(500, 'E'))}) {
        // Too few columns, a character that is no letter, no blocks at all, or columns far too
        // high: each gives the 12 blocks of a new round.
        Player player{Game::WordGram, withSaved(columns)};
        EXPECT_EQ(player.nodes("block").size(), 12U);
    }
}

TEST(HiddenWords, FirstColourMultipliesAndThePileOnlyShrinks) {
    Player player{Game::HiddenWords};
    ASSERT_EQ(blocks(player).size(), 54U);
    // A combo of 2 in a word of four tells the multiplier from the length: the score below is
    // points x 2, not x 4.
    const TileViews word = findWord(blocks(player), 4, 4, [](const TileViews& tiles) { return comboOf(tiles) == 2; });
    tapAll(player, word);
    // A tap inside the word clears all of it here, where WordGram leaves the word alone.
    player.tap(word[1]);
    EXPECT_EQ(player.text("tf_word"), "");
    EXPECT_EQ(player.sounds().back(), Sound::eraseSound);

    tapAll(player, word);
    player.tap("btnSubmit");
    EXPECT_EQ(blocks(player).size(), 50U);
    player.tap("btnExit");
    EXPECT_EQ(player.score(), pointsOf(word) * 2);
}

/// The familiar word that scores most among the blocks of one colour.
TileViews bestWordOf(const Player& player, std::string_view colour) {
    TileViews tiles = blocks(player);
    std::erase_if(tiles, [&](const NodeView& tile) { return tile.look != colour; });
    TileViews best;
    findWord(tiles, 3, 10, [&](const TileViews& each) {
        const bool isBetter = pointsOf(each) * each.size() > pointsOf(best) * best.size();
        if (isBetter && testLibrary().dictionary().isFamiliar(lettersOf(each))) best = each;
        // Refusing every word keeps findWord searching, while best holds on to the highest so far.
        return false;
    });
    return best;
}

TEST(HiddenWords, FamiliarWordsOfOneColourWinTheTopChallengeWithinThreeDeals) {
    const Challenge top = topChallenge(Game::HiddenWords);
    Player player;
    for (int deal = 0; deal < 3 && !player.shell().challenges.isFinished(top.id); ++deal) {
        player.openMenu();
        player.shell().startChallenge(top);
        player.wait(frameTime);
        for (int word = 0; word < 12 && player.state() == "g38"; ++word) {
            tapAll(player, bestWordOf(player, std::array{"green", "blue", "pink"}.at(word % 3)));
            player.tap("btnSubmit");
            player.wait(20s);
        }
    }
    EXPECT_TRUE(player.shell().challenges.isFinished(top.id));
}

} // namespace
} // namespace quorbix
