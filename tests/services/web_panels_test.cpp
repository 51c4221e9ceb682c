// The news and the promotion, and how all that the menu asks for stands up to a bad server.
#include "services/promotion.hpp"
#include "services/store_links.hpp"
#include "stage/stage.hpp"
#include "support/loopback_server.hpp"
#include "support/player.hpp"
#include "ui/text.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using Request = LoopbackServer::Request;
using Response = LoopbackServer::Response;

// The s suffix keeps the whole literal. Without it the string would end at the first zero byte,
// and the picture could not be decoded.
const std::string onePixelPng = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\0\0\0\0\x3a\x7e\x9b\x55"
                                "\0\0\0\nIDAT\x78\x9c\x63\x60\0\0\0\2\0\1\x48\xaf\xa4\x71\0\0\0\0IEND\xae\x42\x60\x82"s;

bool asksFor(const Request& request, std::string_view part) { return request.target.find(part) != std::string::npos; }

TEST(News, RowsAndFourTilesStartTheirGamesAndEarlierOpeningsAreDropped) {
    // The panel makes two requests, typ=1 for the rows and typ=2 for the tiles, so the handler
    // tells them apart by the target.
    LoopbackServer server{[](const Request& request) -> Response {
        if (asksFor(request, "typ=1"))
            return {200, "cant=2&nick0=abc&score0=120&gameMode0=103&nick1=x&score1=1&gameMode1=400"};
        return {200, "cant=6&gameMode0=1&gameMode1=5&gameMode2=3&gameMode3=4&gameMode4=6&gameMode5=7"};
    }};
    Player player{{.server = server.url()}};
    player.tap("btnStats");
    // Closes the panel before any time has passed, so its first replies are still outstanding when
    // it is opened again.
    player.key(Key::Back);
    // Reading the requests here keeps those of the first opening apart from the ones checked
    // below.
    player.requests();
    player.tap("btnStats");
    const std::vector<WebRequest> sent = player.requests();
    const std::string path = server.url() + R"(/settings/quorbix/loadLatest_new\.php)";
    EXPECT_THAT(sent.at(0).url, MatchesRegex(path + R"(\?typ=1\?c=[0-9]{1,2}\.[0-9]+)"));
    EXPECT_THAT(sent.at(1).url, MatchesRegex(path + R"(\?typ=2\?c=[0-9]{1,2}\.[0-9]+)"));

    player.wait(frameTime);
    // Exactly two rows: had the replies to the first opening been used as well, there would be
    // more. The nickname arrives as abc and is shown in capitals.
    EXPECT_THAT(textsOf(player.nodes("ThumbHolder")),
                ElementsAre("MURPHY LAWS ABC SCORED 120 POINTS!", "WORD SEARCH X SCORED 1 POINTS!"));
    player.tap("ThumbHolder");
    // The second tile comes from gameMode1=5, so it starts game 5.
    player.tap("b2");
    EXPECT_EQ(player.state(), "g5");
}

TEST(News, EachListFailsOnItsOwn) {
    for (const std::string_view failing : {"typ=1", "typ=2"}) {
        LoopbackServer server{[failing](const Request& request) {
            // One body serves both lists, as each reads the fields it needs. Only the status
            // differs, so a failure can be put down to the one request.
            return Response{asksFor(request, failing) ? 500 : 200, "cant=1&nick0=a&score0=1&gameMode0=5"};
        }};
        Player player{{.server = server.url()}};
        player.tap("btnStats");
        player.wait(frameTime);
        // Only a failure of the rows is reported in words. A failure of the tiles just leaves them
        // out.
        EXPECT_EQ(player.showsText("CONNECTION FAILED"), failing == "typ=1");
        EXPECT_EQ(player.shows("ThumbHolder"), failing == "typ=2");
        EXPECT_EQ(player.shows("b1/bc"), failing == "typ=1");
    }
}

TEST(Promotion, TileAndButtonOpenTheStorePage) {
    LoopbackServer pictures{[](const Request&) { return Response{200, onePixelPng}; }};
    // The picture server starts first because the reply has to contain its address, which the
    // handler keeps as a copy.
    LoopbackServer server{[address = pictures.url()](const Request&) {
        return Response{200, "image=" + address + "/icon.png&link=https://shop.example/app?id=org.example.app"};
    }};
    Player player{{.server = server.url()}};
    player.tap("btnPrivacy");
    // The tile stays away until its picture has been loaded, not merely until the reply is in.
    EXPECT_FALSE(player.shows("promotion"));
    EXPECT_THAT(player.requests().at(0).url,
                MatchesRegex(server.url() + R"(/promo/loadAndroidIcon\.php\?num0\.[0-9]+)"));
    player.waitFor("promotion");
    player.tap("promotion");
    player.tap("btnAbout");
    // The button is tapped once at once and once after a frame. With the tile that makes three
    // taps, but just two of them open the page.
    player.tap("btnPhoneMore");
    player.wait(frameTime);
    player.tap("btnPhoneMore");

    // The web link is not opened as it came: its id goes into a market address.
    const auto isStorePage = testing::Field(&LinkEvent::url, "market://details?id=org.example.app");
    EXPECT_THAT(player.events<LinkEvent>(), ElementsAre(isStorePage, isStorePage));
}

TEST(Promotion, UnsafeLinksAndAddressesAreRefused) {
    // A space gets escaped, while the existing %3D stays as it is and is not escaped a second
    // time.
    EXPECT_EQ(storeLinkOf("https://x/?id=a.b_1&from=one two&ref=k%3Dv"),
              "market://details?id=a.b_1&from=one%20two&ref=k%3Dv");
    // The id must be present and not empty, and a semicolon, slash or space in it refuses the
    // whole link, though a space in another parameter is accepted.
    for (const char* link : {"https://x/", "https://x/?id=", "https://x/?id=a;rm", "https://x/?id=../a", "?id=a b"}) {
        EXPECT_EQ(storeLinkOf(link), std::nullopt) << link;
    }

    LoopbackServer server{[](const Request&) { return Response{200, "image=file:///etc/passwd&link=?id=a"}; }};
    Player player{{.server = server.url()}};
    player.tap("btnPrivacy");
    player.wait(100ms);
    // The one request is the one for the promotion itself, so the file address was never asked
    // for.
    EXPECT_EQ(player.requests().size(), 1U);
}

TEST(Promotion, APictureLinkOpensOnlySecureAndStorePages) {
    LoopbackServer pictures{[](const Request&) { return Response{200, onePixelPng}; }};
    // The flag tells whether a tap may open the link. Plain http is refused along with the script
    // and file addresses.
    const std::vector<std::pair<std::string, bool>> links{{"https://example.org/app", true},
                                                          {"market://details?id=org.example.app", true},
                                                          {"http://example.org/app", false},
                                                          {"javascript:alert(1)", false},
                                                          {"file:///etc/passwd", false}};
    Player player;
    for (std::size_t i = 0; i < links.size(); ++i) {
        player.stage().handle([&player, &pictures, &links, i] {
            AppShell& shell = player.shell();
            // The pictures stand 110 apart, at heights 80, 190, 300, 410 and 520, so that each can
            // be tapped by itself.
            shell.overlay()
                .add<PhotoHolder>(shell, numbered("photo", i), Point{200, 80 + 110.0 * i})
                .loadImage(pictures.url() + "/icon.png", links[i].first);
        });
    }
    player.waitFor(numbered("photo", links.size() - 1));
    for (std::size_t i = 0; i < links.size(); ++i) {
        SCOPED_TRACE(links[i].first);
        player.tap(numbered("photo", i));
        // Reading the events also removes them, so each count belongs to the one tap before it.
        const std::vector<LinkEvent> opened = player.events<LinkEvent>();
        EXPECT_EQ(opened.size(), links[i].second ? 1U : 0U);
    }
}

TEST(BadServer, LeavesTheFallbacksAndTheStoredList) {
    // The error carries a list that would parse, so only its status can keep it out. The reply for
    // down is never sent, as that player gets an address of its own instead.
    const std::map<std::string, Response> replies{{"error", {500, "1/5/10/5"}},
                                                  {"garbage", {200, "<html>\xff\0cant=9"s}},
                                                  {"empty", {}},
                                                  {"huge", {200, std::string(100'000'000, '1')}},
                                                  {"down", {}}};
    for (const auto& [kind, reply] : replies) {
        SCOPED_TRACE(kind);
        // Refers to the map's entry, which outlives the server, so the handler holds no second
        // copy of the huge body.
        LoopbackServer server{[&answer = reply](const Request&) { return answer; }};
        Player player{{.stores = {{"CHALLENGES_finalss", {{"challenges", "1/5/10/5***2/5/20/5"}}}},
                       .server = kind == "down" ? "http://127.0.0.1:1" : server.url()}};
        // Taken before any panel opens, for comparison once the replies have been dealt with.
        const StoreData before = player.store("CHALLENGES_finalss");
        player.tap("btnPrivacy");
        player.wait(frameTime);
        EXPECT_FALSE(player.shows("promotion"));
        player.tap("btnStats");
        player.wait(frameTime);
        EXPECT_THAT(player.nodes("ThumbHolder"), IsEmpty());
        // A reply with status 200 but no usable rows counts as an empty list, not as a failed
        // connection. The error, the huge reply and the dead address count as failures.
        EXPECT_EQ(player.showsText("CONNECTION FAILED"), kind != "garbage" && kind != "empty");
        EXPECT_EQ(player.showsText("NO GAMES FEATURED TODAY"), kind == "garbage" || kind == "empty");
        EXPECT_EQ(player.store("CHALLENGES_finalss"), before);

        player.key(Key::Back);
        player.tap("btnChall");
        // The two stored challenges are used in place of the built-in list.
        EXPECT_EQ(player.text("tf_total"), "2 CHALLENGES");
    }
}

// `wait` would sit the requests out, so no time passes here.
TEST(BadServer, OneThatHangsHoldsNothingUp) {
    LoopbackServer server{[](const Request&) { return Response{.hangs = true}; }};
    HeadlessApp app{testLibrary(), {.server = server.url()}};
    app.openMenu();
    app.key(Key::Back);
    for (const char* opener : {"btnStats", "btnChall"}) {
        app.tap(app.node(opener).centre());
        // A single frame is enough for the loading text to appear while the request stays open.
        app.application().advance(frameTime);
        EXPECT_EQ(app.node("mcLoading/text").text, "LOADING");
        // The back key must work on a panel that is still loading, or the next opener could not be
        // reached.
        app.key(Key::Back);
    }
    app.openGame(Game::WordMaster);
    EXPECT_EQ(app.state(), "g5");
}

} // namespace
} // namespace quorbix
