// The road of a round through the shell, and what is kept of it.
#include "hosts/common/store_json.hpp"
#include "shell/app_shell.hpp"
#include "stage/stage.hpp"
#include "support/rack_player.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace quorbix {
namespace {

using testing::ElementsAre;

// Two rounds are ended, the first with a word and the second without, so the history reads 0,
// points, 0: the 0 it starts with and one entry for each round. The second adds nothing to the
// overall number.
TEST(Round, FromTheMenuToGameOverAndFoundAgainAfterAKill) {
    Player player;
    player.tap("btn5");
    player.tap("btnStart");
    const Score points = scoreAWord(player);
    // Reading the sounds also empties them; without this call those of the word just played would
    // stand before the two expected from the exit.
    player.sounds();
    player.tap("btnExit");
    EXPECT_EQ(player.text("tf_best"), "YOUR NEW BEST!");
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::clickSound, Sound::SuccessSound));

    player.tap("submit/sheet/btnAgain");
    player.tap("btnExit");
    EXPECT_EQ(player.text("tf_best"), "YOUR BEST: " + std::to_string(points));
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::clickSound, Sound::endSound));

    // The kill comes straight after the second round, so best, overall number and history must be
    // in storage by the time a round is over.
    player.killAndRestart();
    EXPECT_EQ(player.text("best5"), "YOUR BEST: " + std::to_string(points));
    EXPECT_EQ(player.text("tf_overall"), std::to_string(points));
    EXPECT_THAT(player.shell().mainStore.history(Game::WordMaster), ElementsAre(0, points, 0));
}

TEST(Round, AHistoryKeepsEveryScoreThatCanBeRead) {
    using List = StoreValue::List;
    // Each pair holds a stored list and the history after one more round. Entries that are no
    // readable score, such as text, a nested list or INT64_MAX, are left out, not read as 0, and
    // those behind them still count. The last 0 of each result is the round ended here without a
    // word.
    const std::pair<StoreValue, std::vector<Score>> histories[] = {
        {StoreValue{List{0, 217, 120, "x"}}, {0, 217, 120, 0}},
        {StoreValue{List{0, StoreValue{List{5}}, 217, INT64_MAX, "", 120}}, {0, 217, 120, 0}},
    };
    for (const auto& [stored, recorded] : histories) {
        // The first key of its group stands, so that start-up leaves the group as it is.
        const StoreData played{{"progress110", listOf(std::array{0})}, {"progress116", stored}};
        Player player{Game::Conditionals, {.stores = {{"quorbixes", played}}}};
        player.wait(2s);
        player.tap("btnExit");
        ASSERT_EQ(player.state(), "over");
        EXPECT_THAT(player.shell().mainStore.history(Game::Conditionals), testing::ElementsAreArray(recorded));
    }
}

TEST(Round, RelaxRecordsNothingAndLastsUntilTheMenu) {
    Player player{Game::WordMaster, {.relax = true}};
    const StoreData before = player.store("quorbixes");
    scoreAWord(player);
    player.tap("btnExit");
    EXPECT_EQ(player.store("quorbixes"), before);

    // Playing again keeps the relax setting, seen by the missing limit; opening the game anew
    // drops it.
    player.tap("btnAgain");
    EXPECT_FALSE(player.shows("tf_limit"));
    player.open(Game::WordMaster);
    EXPECT_TRUE(player.shows("tf_limit"));
}

TEST(Round, ChallengeIsWonAlsoByTheLastMoveAndRewardedOnce) {
    Player player;
    for (const bool leavesAtOnce : {true, false}) {
        // The restart keeps what was stored. In the second pass the challenge with id 7 is thus
        // already won, and a score of 30 instead of 60 shows that its reward is not paid again.
        player.killAndRestart();
        player.stage().handle(
            [&] { player.shell().startChallenge({.id = 7, .game = Game::WordMaster, .target = 10, .reward = 30}); });
        scoreAWord(player);
        // Either the exit follows the winning word with no time between, or the round is left to
        // end by itself within 250 ms. Both lead to the menu, not to the game-over screen.
        leavesAtOnce ? player.tap("btnExit") : player.wait(250ms);
        EXPECT_EQ(player.state(), "menu");
        EXPECT_EQ(player.storedNumber("CHALLENGESsss", "score"), 30);
        EXPECT_EQ(player.storedNumber("quorbixes", "total"), 0);
    }
}

TEST(HowTo, IsSkippedWhenTurnedOffAndShowsTheRelaxHintOnce) {
    Player player;
    player.tap("btn5");
    EXPECT_EQ(player.text("btnInfo"), "Nothing is recorded");
    player.key(Key::Back);
    player.tap("btn5");
    EXPECT_FALSE(player.shows("btnInfo"));

    // With setHow stored as 2 the menu button leads straight into the game, with no how-to
    // between.
    Player hasty{{.stores = {{"quorbixes", {{"setHow", 2}}}}}};
    hasty.tap("btn5");
    EXPECT_EQ(hasty.state(), "g5");
}

TEST(Menu, PagesWrapAndUnflushedChangesSurviveLosingFocus) {
    Player player;
    player.tap("btnPrev");
    player.tap("btnMute");
    EXPECT_EQ(player.text("tf_counter"), "GAMES 17/17");
    // Losing focus is the last chance to store the page and the mute before the kill.
    player.focus(false);
    player.killAndRestart();
    EXPECT_EQ(player.text("tf_counter"), "GAMES 17/17");

    player.tap("btnNext");
    EXPECT_EQ(player.text("tf_counter"), "GAMES 1/17");
    player.open(Game::WordMaster);
    player.wait(2s);
    EXPECT_THAT(player.sounds(), testing::IsEmpty());
}

TEST(StartUp, GroupsAreTestedOnTheirFirstKeyAndBadValuesReadAsDefaults) {
    EXPECT_EQ(Player{}.storedNumber("quorbixes", "gameID"), 230);

    Player player{
        {.stores = {{"quorbixes", {{"g1", 9}, {"g5", "many"}, {"g7", 4}, {"page", 99}, {"total", INT64_MAX}}}}}};
    EXPECT_EQ(player.shell().mainStore.gameID(), 215);
    EXPECT_EQ(player.storedNumber("quorbixes", "g7"), 4);
    // g1 is stored, so its group counts as set up and the missing g8 is not filled in. g118
    // belongs to a group without its first key and gets its 0.
    EXPECT_EQ(player.storedNumber("quorbixes", "g8"), std::nullopt);
    EXPECT_EQ(player.storedNumber("quorbixes", "g118"), 0);
    // Page 99 lies beyond the 17 pages and falls back to the first; the text in g5 and the
    // INT64_MAX in total read as 0.
    EXPECT_EQ(player.text("tf_counter"), "GAMES 1/17");
    EXPECT_EQ(player.text("best5"), "YOUR BEST: 0");
    EXPECT_EQ(player.text("tf_overall"), "0");
}

TEST(StartUp, AValueThatNoStoreCanHoldIsKeptAndCostsNoOtherKey) {
    namespace fs = std::filesystem;
    const fs::path folder = fmt::format("{}quorbix-damaged-value-{}", testing::TempDir(), getpid());
    const StoreData played{{"g1", 12},
                           {"g26", 40},
                           {"g27", 11},
                           {"g36", 3847},
                           {"total", 5000},
                           {"nick", "ANN"},
                           {"consent", 1},
                           {"gameID", 231},
                           {"progress1", listOf(std::array{0, 12})},
                           {"progress2", listOf(std::array{0, 5, 6})},
                           {"progress37", listOf(std::array{0, 9})}};
    struct Damage {
        std::string key;
        std::string json;
        int game;
        std::vector<Score> readsAs; ///< the best, or the history
    };
    const Damage damages[] = {
        {"g26", "1.5", 26, {0}},
        {"g26", "null", 26, {0}},
        {"g26", "true", 26, {0}},
        {"g26", "{}", 26, {0}},
        {"g26", "1e30", 26, {0}},
        {"g26", "123456789012345678901234567890", 26, {0}},
        {"g1", "null", 1, {0}},
        {"progress1", "[0,12,2.5]", 1, {0, 12}},
        {"progress1", R"({"rounds":[0,12]})", 1, {0}},
    };
    for (const Damage& damage : damages) {
        const std::string written = fmt::format(R"("{}":{})", damage.key, damage.json);
        // The damaged key must leave the other values, or the file would hold it twice.
        StoreData others = played;
        others.erase(damage.key);
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The JSON of the others opens with a brace, which substr(1) cuts off so that the damaged
        // pair can go in front of them, as in {"g26":1.5, and then the rest.
        std::ofstream{folder / "quorbixes.json"} << "{" << written << "," << toJson(others).substr(1);

        HeadlessApp app{testLibrary(), {.dataFolder = folder.string()}};
        const StoreData kept = app.store("quorbixes");
        for (const auto& [key, value] : others) {
            const auto found = kept.find(key);
            EXPECT_TRUE(found != kept.end() && found->second == value) << written << " cost " << key;
        }
        EXPECT_TRUE(kept.contains(damage.key)) << written;
        const MainStore& mainStore = app.shell().mainStore;
        const Game game = *gameByNumber(damage.game);
        EXPECT_EQ(damage.key.starts_with("g") ? std::vector{mainStore.best(game)} : mainStore.history(game),
                  damage.readsAs)
            << written;

        // An orderly end writes the store again, and the damaged value must come out spelled as it
        // went in, so 1e30 may not turn into another form of the same number.
        app.restart(HeadlessApp::Ending::Quit);
        std::ifstream file{folder / "quorbixes.json"};
        EXPECT_NE(std::string(std::istreambuf_iterator<char>{file}, {}).find(written), std::string::npos) << written;
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace quorbix
