/*
 * Plays WordTower and Daveru through their "t_" tiles and checks words, scores, saves and the
 * clearing of the board. Most WordTower tests put a savedTower into the player's stores, so that
 * letters and colours are known and the points can be worked out by hand. The Daveru tests take
 * the board as dealt and let findWord choose. playWord taps a word, submits it with mcWord and
 * waits half a second before the test goes on.
 */
#include "games/wordbuild/tile_player.hpp"
#include "shell/app_shell.hpp"
#include "ui/text.hpp"

namespace quorbix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A saved tower whose open tiles, such as "E3", all lie in one row. "-" is a column that is gone.
StoreData savedTower(std::string_view openCells, int openRow = 0, int skips = 3) {
    StoreValue::List rows;
    for (int row = 0; row < 10; ++row) {
        StoreValue::List cells;
        for (const std::string& cell : split(openCells, " ")) {
            // Cells above the open row are 0 and those below it are 1, while a "-" column is 0 in
            // all ten rows. Seven cells with openRow 0 make 70 tiles; openRow 9 leaves just the
            // open tiles themselves.
            cells.push_back(cell == "-" || row < openRow ? 0 : row == openRow ? StoreValue{cell} : 1);
        }
        rows.emplace_back(cells);
    }
    return {{"wordtower", StoreValue{rows}}, {"wordtower_score", 100}, {"wordtower_skips", skips}};
}

PlayerOptions with(const StoreData& saved) { return {.stores = {{"savedgame11", saved}}}; }

TileViews tops(const Player& player) { return openTiles(player, "t_"); }

void playWord(Player& player, const TileViews& word) {
    tapAll(player, word);
    player.tap("mcWord");
    player.wait(500ms);
}

TEST(WordTower, ComboValueDependsOnTheOrderAndAnEmptyWordKeepsNothing) {
    Player player{Game::WordTower, with(savedTower("S1 O1 A2 I1 T3 E4 R4"))};
    player.tap("btn1");
    std::vector<std::string> values;
    for (const NodeView& tile : spell(tops(player), "SOAI")) {
        player.tap(tile);
        values.push_back(player.text("tf_score"));
    }
    player.tap("t_00"); // not the last one
    for (const char* tile : {"t_03", "t_02", "t_01", "t_00", "t_04"}) {
        player.tap(tile);
        values.push_back(player.text("tf_score"));
    }
    EXPECT_THAT(values, ElementsAre("+5", "+16", "+18", "+42", "+20", "+18", "+7", "", "+2"));
}

TEST(WordTower, PlainWordDigsAndComboWordStays) {
    Player player{Game::WordTower, with(savedTower("C1 A2 T3 D4 O4 G1 S2"))};
    player.tap("btn1");
    playWord(player, spell(tops(player), "CAT"));
    EXPECT_EQ(player.text("tf_total"), "112");
    // Three of the 70 tiles are gone. The combo word further down leaves this number as it is.
    EXPECT_EQ(player.nodesStarting("t_").size(), 67U);
    EXPECT_THAT(player.sounds(), testing::Contains(Sound::bombSound));
    // Only the O was left, so the first tile to open must be a vowel.
    EXPECT_TRUE(isVowelOrY(player.text("t_10").at(0)));

    for (const char* tile : {"t_03", "t_04", "t_05"}) player.tap(tile);
    player.tap("t_20"); // locked
    player.key(Key::Space);
    // D and O share colour 4, so their 7 and 3 count double, and the G's 9 is added once: 112 + 29
    // = 141. The notice on the G still reads +18.
    EXPECT_EQ(player.text("tf_total"), std::to_string(112 + (7 + 3) * 2 + 9));
    EXPECT_THAT(textsOf(player.nodes("scoreLetter")), testing::IsSupersetOf({"+14", "+6", "+18"}));
    EXPECT_EQ(player.nodesStarting("t_").size(), 67U);
}

TEST(WordTower, SkipsDealTwoOrThreeVowelsUntilNoneIsLeft) {
    Player player{Game::WordTower};
    EXPECT_EQ(std::ranges::count_if(lettersOf(tops(player)), isVowelOrY), 2);
    for (int skips = 3; skips > 0; --skips) {
        EXPECT_EQ(player.text("tf_skip"), numbered("SKIPS ", skips));
        player.tap("btnMix");
        // Y is not counted here, though it was in the first deal above.
        EXPECT_THAT(std::ranges::count_if(lettersOf(tops(player)), isVowel), testing::AnyOf(2, 3));
    }
    EXPECT_FALSE(player.shows("btnMix"));
}

TEST(WordTower, ClearanceAddsItsBonusAndTheEndDiscardsTheSave) {
    Player player{Game::WordTower, with(savedTower("C1 - A2 - T3 - -", 9, 0))};
    player.tap("btn1");
    EXPECT_FALSE(player.shows("btnMix"));
    playWord(player, spell(tops(player), "CAT"));
    EXPECT_EQ(player.node("mcCombo").look, "complete");
    player.tap("btnSubmit");
    // The saved 100, the 12 of CAT and 500 for the cleared tower. The save had its open tiles in
    // the last row, so one word clears it.
    EXPECT_EQ(player.score(), 100 + 12 + 500);
    player.open(Game::WordTower);
    EXPECT_FALSE(player.shows("dialogSave"));
}

TEST(WordTower, SavedRoundOutlastsAKill) {
    Player player{Game::WordTower};
    player.tap("btnMix");
    EXPECT_FALSE(player.shows("btnSave"));
    // The filter wants a word without a combo, since only such a word digs and changes the tower
    // that is to be saved.
    playWord(player, findWord(tops(player), 3, 7, [](const TileViews& word) { return comboOf(word) == 1; }));
    const auto picture = [&] {
        std::vector<std::string> seen{player.text("tf_total"), player.text("tf_skip")};
        for (const NodeView& tile : player.nodesStarting("t_")) seen.push_back(tile.name + tile.text + tile.look);
        return seen;
    };
    const auto before = picture();
    player.tap("btnSave");
    EXPECT_EQ(player.state(), "menu");

    player.killAndRestart();
    player.open(Game::WordTower);
    EXPECT_FALSE(player.shows("btnMute"));
    player.tap("btn1");
    EXPECT_EQ(picture(), before);

    player.shell().multiplayer = true;
    player.shell().playFromSaved(Game::WordTower);
    player.wait(frameTime);
    EXPECT_FALSE(player.shows("dialogSave"));
}

TEST(WordTower, DamagedSaveIsNotOffered) {
    StoreData cut = savedTower("C1 A2 T3 D4 O4 G1 S2");
    cut["wordtower"].list()->pop_back();
    Player player;
    // Each save breaks one rule: nine rows instead of ten, six columns instead of seven, a colour
    // 5, a small letter, and four skips where three is the most.
    for (const StoreData& saved : {cut, savedTower("C1 A2 T3 D4 O4 G1"), savedTower("C1 A2 T3 D4 O4 G1 S5"),
                                   savedTower("C1 A2 T3 D4 O4 G1 s2"), savedTower("C1 A2 T3 D4 O4 G1 S2", 0, 4)}) {
        for (const auto& [key, value] : saved) player.shell().savedGames.values.set(key, value);
        player.open(Game::WordTower);
        EXPECT_FALSE(player.shows("dialogSave"));
        EXPECT_EQ(tops(player).size(), 7U);
    }
}

TEST(Daveru, WordUncoversItsNeighboursWhichCanBePlayedOnceFadedIn) {
    Player player{Game::Daveru};
    TileViews edge = tops(player);
    EXPECT_EQ(edge.size(), 28U);
    player.tap(edge[0]);
    player.tap("t_44"); // hidden
    EXPECT_EQ(player.text("tf_word"), "");

    // The third character of the name is the row, so the word comes from the top row alone and
    // each of its tiles has a neighbour below.
    std::erase_if(edge, [](const NodeView& tile) { return tile.name[2] != '1'; });
    const TileViews word = findWord(edge, 3, 3);
    ASSERT_THAT(word, testing::Not(IsEmpty()));
    tapAll(player, word);
    const std::string value = player.text("tf_score").substr(1);
    player.tap("mcWord");
    EXPECT_EQ(player.text("tf_best"), "WORD RECORD: " + value);

    // The top row has two corners and the word three tiles, so there is always one that is not a
    // corner.
    const auto inner =
        std::ranges::find_if(word, [](const NodeView& tile) { return tile.name != "t_11" && tile.name != "t_18"; });
    const std::string below = std::string{"t_2"} + inner->name[3];
    player.tap(below);
    // The uncovered tile ignores a tap until its fade is over; the same tap counts after the wait.
    EXPECT_EQ(player.text("tf_word"), "");
    player.wait(500ms);
    player.tap(below);
    EXPECT_EQ(player.text("tf_word"), player.text(below));

    player.tap("btnSubmit");
    player.waitForState("over");
    EXPECT_EQ(std::to_string(player.score()), value);
}

TEST(Daveru, LoneTilesFlyOffAndAClearedBoardEarnsItsBonus) {
    Player player{Game::Daveru, {.seed = 2}};
    std::size_t played = 0;
    Score points = 0;
    for (TileViews word; !(word = findWord(tops(player), 3, 4)).empty(); played += word.size()) {
        tapAll(player, word);
        points += std::stoi(player.text("tf_score"));
        // The word is already tapped, because its value had to be read first, so this call only
        // submits it and waits.
        playWord(player, {});
    }
    EXPECT_THAT(player.nodesStarting("t_"), IsEmpty());
    // The board is empty although fewer than its 64 tiles were played: the rest flew off by
    // themselves.
    EXPECT_LT(played, 64U);
    player.tap("btnExit");
    EXPECT_EQ(player.score(), points + 150);
}

} // namespace
} // namespace quorbix
