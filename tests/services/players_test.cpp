/*
 * Takes several players through a shared round: names go into the editor, then each player in turn
 * gets a page with their name and plays, and the last turn leads to a ranking. The names are
 * stored, while scores and settings must stay as they were. Most tests begin with stored names and
 * so skip the typing.
 */
#include "shell/app_shell.hpp"
#include "stage/stage.hpp"
#include "support/rack_player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::Contains;
using testing::ElementsAre;

void openEditor(Player& player, Game game) {
    player.openHowTo(game);
    player.tap("btnMulti");
    // The help covers the editor only at times, so it is closed just when it is there.
    if (player.shows("mcPlayers/mcHelp")) player.tap("btnClose");
}

PlayerOptions withPlayers() {
    return {.stores = {{"names", {{"customNames", listOf(std::array{"ANN", "BOB", "CY"})}}}}};
}

TEST(Players, NamesAreCutCheckedAndKept) {
    Player player;
    openEditor(player, Game::WordMaster);
    EXPECT_EQ(player.text("tf_count"), "0 PLAYERS");
    // The space and the digit are dropped, so the field holds Ann.
    player.type("Ann 2");
    EXPECT_EQ(player.text("tf_count"), "1 PLAYER");
    player.tap("btnPlay");
    EXPECT_EQ(player.text("help"), "PLEASE ENTER AT LEAST 2 PLAYERS!");
    player.tap("btnClose");

    player.tap("f3");
    player.type("ANNE");
    // Cuts ANNE to ANN, which equals Ann because names are compared without regard to case.
    player.tap("btnBack");
    player.tap("btnPlay");
    EXPECT_EQ(player.text("help"), "PLEASE ENTER UNIQUE NAMES!");
    EXPECT_EQ(player.node("f1").look, "duplicate");
    player.tap("btnClose");
    player.tap("keyboard/btn12");
    // The name ends after ten characters: ANNA and then bellar. After the restart it has moved
    // from the third field to the second, as empty fields are closed up.
    player.type("bellarose");

    player.killAndRestart();
    openEditor(player, Game::WordMaster);
    EXPECT_THAT(textsOf(player.nodes("tf")), ElementsAre("Ann", "ANNAbellar", "", "", ""));
    player.tap("btnErase");
    EXPECT_TRUE(player.shell().store("names").texts("customNames").empty());
}

TEST(Players, ThreeTurnsLeadToTheResultsAndNothingIsSaved) {
    Player player{withPlayers()};
    player.openHowTo(Game::WordMaster);
    // Relax is switched on first to show that a round with several players switches it off again.
    player.tap("btnRelax");
    player.tap("btnMulti");
    player.tap("btnClose");
    const StoreData before = player.store("quorbixes");
    player.tap("btnPlay");
    // Typing behind the turn page must not change a name; the results below still read ANN, BOB
    // and CY.
    player.type("X");
    player.tap("btnReady");
    EXPECT_FALSE(player.shell().relax);
    player.tap("btnExit");
    EXPECT_THAT(player.sounds(), Contains(Sound::endSound));

    player.tap("btnReady");
    const std::string points = std::to_string(scoreAWord(player));
    player.tap("btnExit");
    // The back key does not skip a turn: the page still names the next player and the score of the
    // one before.
    player.key(Key::Back);
    EXPECT_EQ(player.text("previous"), "BOB SCORED: " + points + " POINTS");
    EXPECT_EQ(player.text("tf_name"), "CY!");

    player.tap("btnReady");
    player.tap("btnExit");
    EXPECT_THAT(player.sounds(), Contains(Sound::konecSound));
    // The highest score comes first, and equal scores keep the order of play, so ANN stands before
    // CY.
    EXPECT_EQ(player.text("tf_name"), "1. BOB\n2. ANN\n3. CY\n");
    EXPECT_EQ(player.text("tf_score"), points + "\n0\n0\n");

    player.tap("btnAgain");
    EXPECT_EQ(player.text("tf_prev"), "PLAYER 1");
    EXPECT_EQ(player.text("tf_name"), "ANN!");
    player.tap("btnClose");
    EXPECT_EQ(player.state(), "menu");
    EXPECT_EQ(player.store("quorbixes"), before);
    EXPECT_TRUE(player.requests().empty());
}

TEST(Players, BackClosesTheEditorWithItsTurnPageAndTheNextRoundIsSolo) {
    Player player{withPlayers()};
    openEditor(player, Game::WordMaster);
    player.tap("btnPlay");
    // One key press closes both the turn page and the editor, and btnStart then begins a round
    // that ends on the solo game-over screen.
    player.key(Key::Back);
    player.tap("btnStart");
    player.tap("btnExit");
    EXPECT_EQ(player.state(), "over");
}

TEST(Players, GroupsStartTheirOwnFirstMode) {
    Player player{withPlayers()};
    for (const auto& [entry, first] :
         {std::pair{Game::Synonyms2, Game::Antonyms1}, {Game::Synonyms3, Game::TheHearts1}}) {
        player.openMenu();
        // Goes through the group's entry and not straight to a mode, because the entry decides
        // which mode comes first: Synonyms2 leads to Antonyms1.
        player.stage().handle([&, game = entry] { player.shell().startGame(game); });
        player.tap("btnMulti");
        if (player.shows("mcPlayers/mcHelp")) player.tap("btnClose");
        player.tap("btnPlay");
        player.tap("btnReady");
        EXPECT_EQ(player.shell().gameMode, first);
    }
}

} // namespace
} // namespace quorbix
