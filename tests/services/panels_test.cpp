// Favourites, the history chart and the language picker.
#include "hosts/common/cairo_typesetter.hpp"
#include "services/history_chart.hpp"
#include "services/language.hpp"
#include "stage/stage.hpp"
#include "support/rack_player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::ElementsAre;

const PlayerOptions noSubmitPage{.stores = {{"quorbixes", {{"autoSubmit", 2}}}}};

TEST(Favourites, OneTapSavesAndTheNextStartsAlsoFromTheMenu) {
    Player player{noSubmitPage};
    EXPECT_FALSE(player.shows("btnFav"));
    player.open(Game::WordMaster);
    player.tap("btnExit");
    player.tap("btnAdd");
    player.tap("s2");
    player.tap("s3");
    EXPECT_THAT(textsOf(player.nodes("tf")),
                ElementsAre("EMPTY SLOT", "WORD MASTER", "EMPTY SLOT", "EMPTY SLOT", "EMPTY SLOT"));
    player.tap("s2");
    EXPECT_EQ(player.state(), "g5");

    player.killAndRestart();
    player.tap("btnFav");
    player.tap("s2");
    EXPECT_EQ(player.state(), "g5");
}

TEST(Favourites, ModesHaveTheirOwnTitlesAndAnUnknownGameDoesNotStart) {
    Player player{{.stores = {{"slotss", {{"s1", 32}, {"s2", 100}}}}}};
    player.tap("btnFav");
    EXPECT_EQ(player.text("s1/tf"), "THE HEARTS 1");
    player.tap("s2");
    EXPECT_EQ(player.text("s2/tf"), "WORD SEARCH");
}

TEST(History, PointsSpanTheChart) {
    EXPECT_THAT(chartPoints({0}), ElementsAre(Point{0, 220}));
    EXPECT_THAT(chartPoints({0, 50, 100}), ElementsAre(Point{0, 220}, Point{195, 110}, Point{390, 0}));
    EXPECT_THAT(chartPoints({0, 0, 0}), ElementsAre(Point{0, 220}, Point{195, 220}, Point{390, 220}));
}

TEST(History, ShowsTheRoundsPlayedButNotInRelax) {
    Player player{Game::WordMaster, noSubmitPage};
    const Score best = scoreAWord(player);
    player.tap("btnExit");
    player.tap("btnAgain");
    player.tap("btnExit");
    player.tap("btnProgress");
    EXPECT_EQ(player.nodes("mcPoint").size(), 3U);
    EXPECT_EQ(player.text("tf_best"), std::to_string(best));
    EXPECT_EQ(player.text("tf_played"), "2x");
    player.key(Key::Back);
    EXPECT_EQ(player.state(), "over");

    for (const auto& [group, mode, title] :
         {std::tuple{Game::Synonyms1, "p26", "SYNONYMS 2"}, std::tuple{Game::TheHearts1, "p31", "THE HEARTS 1"}}) {
        player.openHowTo(group);
        player.tap(mode);
        EXPECT_EQ(player.text("mcProgress/sheet/heading/title"), title);
        EXPECT_EQ(player.text("tf_played"), "0x");
    }

    Player relaxed{Game::WordMaster, {.relax = true}};
    relaxed.tap("btnExit");
    relaxed.tap("btnProgress");
    EXPECT_FALSE(relaxed.shows("mcProgress"));
}

TEST(Language, OneChoiceServesAllThreeGamesAndTheSettings) {
    Player player;
    const auto openHowTo = [&](Game game) { player.stage().handle([&] { player.shell().startGame(game); }); };
    openHowTo(Game::WordFill);
    player.tap("mcLang");
    player.key(Key::Back);
    EXPECT_EQ(player.node("mcLang").look, "en");
    player.tap("mcLang");
    player.tap("btn5");
    EXPECT_FALSE(player.shows("picker"));
    EXPECT_EQ(player.node("mcLang").look, "it");

    player.killAndRestart();
    player.tap("btnPrivacy");
    player.tap("btnSettings");
    EXPECT_EQ(player.node("languages/btn5").look, "chosen");
    player.tap("languages/btn22");
    openHowTo(Game::OneByOne);
    EXPECT_EQ(player.node("mcLang").look, "uk");
}

TEST(Language, EachHasAnAlphabetAndCanBeDrawn) {
    EXPECT_EQ(testLibrary().column("shell/languages"), testLibrary().column("wordsearch/alphabets"));
    CairoTypesetter fonts{testLibrary().folder() / "fonts"};
    for (const Row& row : testLibrary().table("shell/languages")) {
        EXPECT_TRUE(fonts.canSet(row.at(1)) && (row.size() == 2 || fonts.hasEmoji(row[2]))) << row[0];
    }
}

} // namespace
} // namespace quorbix
