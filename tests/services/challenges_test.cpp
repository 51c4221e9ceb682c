/*
 * Plays challenges through the player's own buttons: the built-in list when no server is given, or
 * a short list served from a loopback server. A chosen card starts a round, whose outcome shows in
 * the info panel back at the menu and, once won, on the card and in the reward total. Restarts in
 * between show which of this was stored. The list parser and the built-in table are also checked
 * directly.
 */
#include "services/challenge_list.hpp"
#include "support/loopback_server.hpp"
#include "support/rack_player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The handler outlives this call, so it keeps its own copy of the body.
LoopbackServer::Handler serving(std::string body) {
    return [body](const auto&) { return LoopbackServer::Response{200, body}; };
}

// The info panel covers the list on a first visit only, so it is closed just when it is there.
void openChallenges(Player& player) {
    player.wait(frameTime);
    player.tap("btnChall");
    if (player.shows("mcInfo")) player.tap("btnClose");
}

void go(Player& player, std::size_t card) { player.tap(player.nodes("btnGo").at(card)); }

TEST(Challenges, BuiltInListIsPagedAndThePageIsKept) {
    Player player;
    openChallenges(player);
    EXPECT_EQ(player.text("tf_total"), "96 CHALLENGES");
    EXPECT_EQ(player.nodes("HomeWork").front().text, "VIZU VIROR #1 1000 REWARD: 5 GO");
    EXPECT_FALSE(player.shows("mcChallenge/sheet/btnPrev"));
    // Eleven taps lead from page 1 to page 12, where the next button is gone.
    for (int page = 1; page < 12; ++page) {
        player.tap("btnNext");
        EXPECT_THAT(player.cutTexts(), IsEmpty());
    }
    EXPECT_FALSE(player.shows("mcChallenge/sheet/btnNext"));

    player.killAndRestart();
    player.wait(frameTime);
    EXPECT_FALSE(player.shows("mcNew"));
    // Taps the button directly, because openChallenges would close the info panel before its
    // absence could be checked.
    player.tap("btnChall");
    EXPECT_FALSE(player.shows("mcInfo"));
    EXPECT_EQ(player.text("HomeWork"), "BROKEN SENTENCES #96 2100 REWARD: 100 GO");
}

TEST(Challenges, BuiltInTiersAskMoreOfTheSameSixteenWatchedGames) {
    // So that a test which wins a game's top target shows that all six of its challenges can be won.
    constexpr int games = 16;
    const std::vector<Row> rows = testLibrary().table("shell/challenges");
    ASSERT_EQ(rows.size(), 6U * games);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(row[0], std::to_string(i + 1));
        const std::optional<Game> game = gameByNumber(std::stoi(row[1]));
        ASSERT_TRUE(game) << row[1];
        EXPECT_TRUE(entryOf(*game).has(trait::watched) || entryOf(*game).has(trait::watchedLate)) << row[1];
        // The first sixteen rows have no tier below them. From then on row i is held against row i
        // - 16, so number 17 against number 1: same game, higher target, and a reward that is no
        // smaller.
        if (i < games) continue;
        const Row& below = rows[i - games];
        EXPECT_EQ(row[1], below[1]) << row[0];
        EXPECT_GT(std::stoi(row[2]), std::stoi(below[2])) << row[0];
        EXPECT_GE(std::stoi(row[3]), std::stoi(below[3])) << row[0];
    }
}

TEST(Challenges, FailedThenWonThenDoneAlsoAfterARestart) {
    // Card 0 asks for 10 points in game 5 and pays 30; its extra field does no harm. Card 1 names
    // game 999, so its button takes no touch and tapping it leaves the menu as it was.
    LoopbackServer server{serving("7/5/10/30/spare***8/999/5/5\n")};
    Player player{{.server = server.url()}};
    player.waitFor("mcNew");
    EXPECT_THAT(server.requests().at(0).target,
                testing::MatchesRegex(R"(/settings/quorbix/challenges\.txt\?id0\.[0-9]+)"));
    openChallenges(player);
    EXPECT_FALSE(player.nodes("btnGo").at(1).touch);
    go(player, 1);
    EXPECT_EQ(player.state(), "menu");

    go(player, 0);
    player.tap("btnExit");
    EXPECT_EQ(player.node("mcInfo").look, "failed");
    EXPECT_THAT(player.sounds(), Contains(Sound::endSound));
    player.wait(3s);

    go(player, 0);
    scoreAWord(player);
    // Reaching the target ends the round by itself; nobody taps the exit button here.
    player.waitForState("menu", 250ms);
    EXPECT_EQ(player.node("mcInfo").look, "complete");
    EXPECT_THAT(player.sounds(), Contains(Sound::Ding));
    EXPECT_TRUE(player.shows("btnHelpSubmit"));
    player.key(Key::Back);
    EXPECT_FALSE(player.shows("mcChallenge"));
    EXPECT_TRUE(player.shell().isSoloRound());

    player.killAndRestart();
    openChallenges(player);
    // A tap on a challenge that is done starts no round, so the card can still be read afterwards.
    go(player, 0);
    EXPECT_EQ(player.nodes("HomeWork").at(0).look, "done");
    EXPECT_EQ(player.text("tf_score"), "30");
    EXPECT_FALSE(player.shows("btnHelpSubmit"));
    EXPECT_THAT(player.shell().mainStore.history(Game::WordMaster), ElementsAre(0));
}

TEST(Challenges, RewardsAreSentAsGame200AndThenLeadToItsLists) {
    Player player{{.stores = {{"CHALLENGESsss", {{"finished", listOf(std::array{1})}, {"score", 5}}}}}};
    openChallenges(player);
    // The same button sends the reward total while it is unsent, and leads to the lists once the
    // sending has worked.
    EXPECT_EQ(player.node("btnTick").look, "send");
    player.tap("btnTick");
    player.tap("submit/sheet/btnSubmit");
    player.tap("btnYes");
    player.waitFor("Entry");
    EXPECT_EQ(player.requests().at(0).body, "nickname=GUEST&score=5&gameid=230&gameMode=200");
    player.key(Key::Back);
    EXPECT_EQ(player.node("btnTick").look, "lists");
}

TEST(Challenges, OnlyListsOfWholeNumbersAreTaken) {
    // Each text breaks one rule: too few numbers, an empty row after the separator, a word, a
    // fraction, a negative number, or one too large.
    for (const char* text :
         {"", "<html>", "1/5/10", "1/5/10/5***", "1/5/ten/5", "1/5/1.5/5", "1/5/9/-5", "1/5/9/99999999999"}) {
        EXPECT_FALSE(parseChallenges(text)) << text;
    }
}

} // namespace
} // namespace quorbix
