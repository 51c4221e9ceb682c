/*
 * Tests the daily word search from its paged list to the finished puzzle, with the entries on the
 * device or with a loopback server that answers as the test decides. Pages are encoded as numbered
 * form fields, and a frame must pass after a request before the list can be read. The tests cover
 * stored bests and totals, paging, failed and overtaken requests, and odd entries.
 */
#include "platform/form.hpp"
#include "search_player.hpp"
#include "support/loopback_server.hpp"

#include <atomic>

namespace quorbix {
namespace {

using namespace testing;
using Response = LoopbackServer::Response;

// The defaults form a playable puzzle, so a test can give the id alone.
struct Entry {
    std::string id;
    std::string mapcode = "cat,dog";
    std::string category = "Pets";
};

// The total is independent of the entries sent: one entry with a total of 16 still makes two pages
// of eight.
Response pageOf(int total, const std::vector<Entry>& entries) {
    Form form{{"cant", std::to_string(entries.size())}, {"total", std::to_string(total)}};
    for (int i = 0; const Entry& entry : entries) {
        const std::string index = std::to_string(i++);
        form.insert(form.end(), {{"id" + index, entry.id},
                                 {"mapcode" + index, entry.mapcode},
                                 {"category" + index, entry.category},
                                 {"datum" + index, "today"}});
    }
    return {200, encodeForm(form)};
}

void tapAndLoad(Player& player, std::string_view button) {
    player.tap(button);
    player.wait(frameTime);
}

TEST(WordSearchDaily, PuzzleFromTheDeviceKeepsItsBestAndAddsToTheTotal) {
    Player player{Game::WordSearchDaily};
    player.wait(frameTime);
    EXPECT_EQ(player.text("tf_pages"), "1/46");
    EXPECT_FALSE(player.shows("btnPrev"));
    tapAndLoad(player, "btnNext5");

    for (const Millis time : {5s, 10s}) {
        EXPECT_EQ(player.text("tf_pages"), "9/46");
        player.tap("row0");
        player.wait(time);
        findWords(player, listedWords(player));
        tapAndLoad(player, "btnClose2");
    }
    // The score is 1000 less 2 for each second: 990 after 5 s and 980 after 10 s. The row keeps
    // the better one, while the total adds up both.
    EXPECT_EQ(player.text("row0/tf_date"), "2025-10-29 | YOUR BEST: 990 POINTS");
    EXPECT_EQ(player.storedNumber("quorbixes", "g42"), 990 + 980);

    player.tap("row1");
    player.tap("btnBc");
    // The choice must be stored at the tap, since the restart gives no chance to save it later.
    player.killAndRestart();
    EXPECT_EQ(player.storedNumber("wordsearch", "chosenBc"), 1);
}

TEST(WordSearchDaily, LeavingAPuzzleStoresNothingAndAsksForTheListAnew) {
    Player player{Game::WordSearchDaily};
    player.wait(frameTime);
    player.tap("row2");
    findWord(player, listedWords(player).at(0));
    // Drops the requests made so far, so that exactly one new request is expected below.
    player.requests();
    tapAndLoad(player, "btnExit");
    EXPECT_EQ(player.state(), "g42");
    EXPECT_THAT(player.requests(), ElementsAre(Field(&WebRequest::url, HasSubstr("loadQuorbix.php?s=0&rand"))));
    EXPECT_THAT(player.store("wordsearch"), Not(Contains(testing::Key(StartsWith("level")))));
    EXPECT_EQ(player.nodesStarting("holder/row").size(), 8U);
}

TEST(WordSearchDaily, SixteenPuzzlesMakeTwoPagesAndAFailureFallsBackToTheLastThatCame) {
    std::atomic<bool> isDown = false;
    LoopbackServer server{[&](const auto&) { return isDown ? Response{500} : pageOf(16, {{"1"}}); }};
    Player player{Game::WordSearchDaily, {.server = server.url()}};
    player.wait(frameTime);
    EXPECT_THAT(player.requests().back().url, MatchesRegex(R"(http.*/loadQuorbix\.php\?s=0&rand0\.[0-9]+)"));
    EXPECT_EQ(player.text("tf_pages"), "1/2");
    EXPECT_FALSE(player.node("btnNext5").touch);

    tapAndLoad(player, "btnNext");
    EXPECT_EQ(server.requests().back().target, "/loadQuorbix.php?s=8");
    EXPECT_FALSE(player.node("btnNext").touch);

    isDown = true;
    tapAndLoad(player, "btnPrev");
    EXPECT_FALSE(player.shows("row0") || player.shows("btnNext") || player.shows("info"));
    isDown = false;
    tapAndLoad(player, "mcOffline");
    // Page 1 was asked for but did not arrive, so the retry shows page 2, the last one that did.
    EXPECT_EQ(player.text("tf_pages"), "2/2");
}

TEST(WordSearchDaily, OnlyTheNewestRequestIsHeard) {
    Player player{Game::WordSearchDaily, {.stores = {{"wordsearch", {{"page", 16}}}}}};
    // The tap comes before the list first asked for has been shown. Eight rows, and not sixteen,
    // prove that only one of the two answers was used.
    tapAndLoad(player, "btnPrev1");
    EXPECT_EQ(player.nodesStarting("holder/row").size(), 8U);
    EXPECT_EQ(player.text("row0/tf_date"), "2026-01-01");
}

TEST(WordSearchDaily, StrangeEntriesDoNoHarm) {
    LoopbackServer server{[](const auto&) {
        // Puzzles are stored under "c" plus their id, so the id "hosenBc" would hit the setting
        // "chosenBc". It is refused, as is the id of 500 letters.
        return pageOf(4, {{"hosenBc"},
                          {std::string(500, 'x')},
                          {"1", ",a*b,,extraordinarily", "A title of twenty-one"},
                          {"2", "cat,,c*t,cat,"}});
    }};
    Player player{Game::WordSearchDaily, {.server = server.url()}};
    player.wait(frameTime);
    // The title has 21 characters, so 20 are kept and two dots added.
    EXPECT_THAT(textsOf(player.nodes("tf_category")), ElementsAre("A TITLE OF TWENTY-ON..", "PETS"));
    EXPECT_THAT(player.store("wordsearch"), ElementsAre(Pair("c1", _), Pair("c2", _), Pair("page", _)));

    player.tap("row0");
    EXPECT_FALSE(player.shows("puzzle"));
    player.tap("row1");
    // Empty parts and "c*t" are dropped, but a repeated word stays and has to be found twice.
    EXPECT_THAT(listedWords(player), ElementsAre("CAT", "CAT"));
    findWords(player, {"CAT", "CAT"});
    EXPECT_EQ(player.state(), "over");
}

} // namespace
} // namespace quorbix
