/*
 * Sends scores from the submit panel and reads back the lists, with a loopback server that records
 * the requests or with no server at all. Consent comes before the first sending, and the total is
 * noted as sent only after a success. The list parser is checked on its own with incomplete
 * replies.
 */
#include "services/score_protocol.hpp"
#include "support/loopback_server.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Request = LoopbackServer::Request;

constexpr std::string_view sendButton = "submit/sheet/btnSubmit";

/// A player with an overall total of 70 to send.
PlayerOptions withTotal(std::string server, std::string nick = "ANN") {
    // The stored consent of 1 lets these players send without the question that btnYes answers.
    return {.stores = {{"quorbixes", {{"g1", 70}, {"total", 70}, {"gameID", 230}, {"consent", 1}, {"nick", nick}}}},
            .server = std::move(server)};
}

TEST(Leaderboard, ScoreSentWithNoServerShowsInTheListAfterConsent) {
    Player player{Game::WordMaster};
    player.tap("btnExit");
    // Empties the name field, so that the list shows just what is typed next. The space and the
    // exclamation mark are dropped, which leaves ME2.
    for (int i = 0; i < 6; ++i) player.tap("btnBack");
    player.tap("keyboard/btn21");
    player.type("e 2!");
    player.tap(sendButton);
    // Refusing sends nothing and leaves the panel open, so the same button can be tapped again.
    player.tap("btnNo");
    EXPECT_THAT(player.requests(), IsEmpty());

    player.tap(sendButton);
    player.tap("btnYes");
    player.waitFor("Entry");
    EXPECT_EQ(player.text("Entry"), "01. ME2 0");
    player.key(Key::Back);
    EXPECT_FALSE(player.shows("leaderboard"));
    EXPECT_EQ(player.state(), "over");
}

TEST(Leaderboard, RequestsGoToTheServerAsWritten) {
    LoopbackServer server{[](const Request&) { return LoopbackServer::Response{200, "cant=0"}; }};
    // The name is cut to 20 characters before it is encoded: A&B= and sixteen digits remain, and
    // the escapes do not count towards the limit.
    Player player{withTotal(server.url(), "A&B=45678901234567890123")};
    player.tap("btnSubmit");
    player.tap(sendButton);
    player.waitFor("empty");
    player.tap("lists/sheet/btn3");
    player.waitFor("empty");

    std::vector<Request> sent = server.requests();
    // The menu makes requests of its own to the same server, so only those for the score pages are
    // compared.
    std::erase_if(sent, [](const Request& request) { return request.target.find("Pex") == std::string::npos; });
    EXPECT_THAT(sent, ElementsAre(Request{"POST", "/submitPex.php",
                                          "nickname=A%26B%3D4567890123456789&score=70&gameid=230&gameMode=100"},
                                  Request{"GET", "/loadPex.php?gameid=230&mod=100", ""},
                                  Request{"GET", "/loadPex.php?gameid=230&mod=100&datum=2", ""}));
}

TEST(Leaderboard, TotalCountsAsSentOnlyOnSuccessAlsoIfThePanelWasClosed) {
    LoopbackServer broken{[](const Request&) { return LoopbackServer::Response{500}; }};
    Player unlucky{withTotal(broken.url())};
    unlucky.tap("btnSubmit");
    unlucky.tap(sendButton);
    unlucky.wait(frameTime);
    EXPECT_EQ(unlucky.text("tf_info"), "CONNECTION FAILED");
    EXPECT_EQ(unlucky.storedNumber("quorbixes", "best"), std::nullopt);

    // Without a server the sending succeeds. The panel is closed before the answer is handled a
    // frame later, yet the 70 is still stored as best and the submit button goes away.
    Player hasty{withTotal("")};
    hasty.tap("btnSubmit");
    hasty.tap(sendButton);
    hasty.tap("btnClose2");
    hasty.wait(frameTime);
    EXPECT_EQ(hasty.storedNumber("quorbixes", "best"), 70);
    EXPECT_FALSE(hasty.shows("btnSubmit"));
}

TEST(Leaderboard, RowsStopAtTheFirstThatIsAbsent) {
    // The claimed count does not decide how many rows are read. Row 1 has no score, so reading
    // ends there with one row, although row 2 is complete.
    EXPECT_EQ(parseList("cant=99999999&nick0=a&score0=1&nick1=b&nick2=c&score2=3").size(), 1U);
    EXPECT_THAT(parseList("nick0=a&score0=1"), IsEmpty());
    EXPECT_THAT(parseList("<html>\xff"), IsEmpty());
}

} // namespace
} // namespace quorbix
