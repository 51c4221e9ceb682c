/*
 * Checks LocalWeb, which answers the games' own paths on the device from storage, clock and assets
 * and passes full web addresses to another Web. The fixture's fetch builds a new LocalWeb for each
 * request, so whatever one request leaves for the next must go through storage. Replies are
 * form-encoded tables, with the row count in cant and numbered fields such as nick0; column reads
 * one field from all rows. Time moves only when a test calls letPass, starting on 1 March 2024.
 */
#include "hosts/common/assets.hpp"
#include "hosts/common/memory_storage.hpp"
#include "hosts/common/store_json.hpp"
#include "hosts/headless/recorders.hpp"
#include "localweb/local_web.hpp"
#include "platform/form.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace quorbix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Texts = std::vector<std::string>;

/// Replies to each request with its URL.
class EchoWeb final : public Web {
public:
    Ticket send(WebRequest request, std::function<void(WebReply)> done) override {
        // Only stored here, so that a reply cannot arrive before poll. The URL and the callback
        // are kept by value because the request is gone by then.
        replies[++lastTicket] = [url = request.url, report = std::move(done)] { report(url); };
        return lastTicket;
    }
    void cancel(Ticket ticket) override { replies.erase(ticket); }
    // Takes each entry out of the map before calling it, so a callback may send or cancel without
    // disturbing the loop. Tickets count upwards and the map is sorted, so replies come in the
    // order of sending.
    void poll() override {
        while (isBusy()) replies.extract(replies.begin()).mapped()();
    }
    bool isBusy() const override { return !replies.empty(); }

private:
    Ticket lastTicket = 0;
    std::map<Ticket, std::function<void()>> replies;
};

class DeviceWeb : public testing::Test {
protected:
    /// Each request meets a new LocalWeb, as after a restart.
    WebReply fetch(WebRequest request) {
        // The web is destroyed on return, which is why one poll has to be enough to get the reply.
        LocalWeb web{remote, storage, system, library};
        WebReply received;
        web.send(std::move(request), [&](WebReply reply) { received = std::move(reply); });
        web.poll();
        return received;
    }

    WebReply submit(const std::string& nickname, std::int64_t score, int game = 5) {
        // The nickname goes in as it is, so callers must percent-encode special characters: C%26D
        // arrives as C&D.
        const auto body = fmt::format("nickname={}&score={}&gameid=230&gameMode={}", nickname, score, game);
        return fetch({"/submitPex.php", WebRequest::Method::Post, body});
    }

    Texts column(const std::string& url, const std::string& name) {
        // value throws if the request failed, which ends the test instead of returning an empty
        // column.
        const FormFields reply = decodeForm(fetch({url}).value());
        Texts cells;
        for (int i = 0; i < std::stoi(reply.at("cant")); ++i) cells.push_back(reply.at(name + std::to_string(i)));
        return cells;
    }

    const std::string allTime = "/loadPex.php?gameid=230&mod=5";
    // datum=1 narrows the list to the current day and datum=2 to the day before; without it,
    // scores of any day are listed.
    const std::string today = allTime + "&datum=1";
    const std::string yesterday = allTime + "&datum=2";

    // Declared before the system, which is built from it.
    std::vector<Event> events;
    RecordingSystem system{events, std::chrono::year{2024} / 3 / 1};
    MemoryStorage storage;
    EchoWeb remote;
    Library library{findAssets()};
};

TEST_F(DeviceWeb, ScoresAreRankedByGameAndDay) {
    EXPECT_EQ(fetch({allTime}), "cant=0");
    // Five billion does not fit in 32 bits, so the score must be kept in a wider type throughout.
    EXPECT_EQ(submit("OLD", 5'000'000'000), "");
    system.letPass(24h);
    submit("ANN", 90);
    system.letPass(24h);
    submit("BOB", 90);
    submit("C%26D", 100);
    submit("ELSEWHERE", 95, 6);

    // ANN and BOB both have 90, and the earlier score comes first. The 95 belongs to game 6 and
    // must not appear.
    EXPECT_THAT(column(allTime, "nick"), ElementsAre("OLD", "C&D", "ANN", "BOB"));
    EXPECT_THAT(column(allTime, "score"), ElementsAre("5000000000", "100", "90", "90"));
    EXPECT_THAT(column(today, "nick"), ElementsAre("C&D", "BOB"));
    EXPECT_EQ(fetch({yesterday}), "cant=1&nick0=ANN&score0=90");
}

TEST_F(DeviceWeb, AScoreBelowTheBestFiftyIsKeptOnlyWhileItsDayIsListed) {
    // Stores 55 scores; the best fifty of them are 106 to 155.
    for (int score = 101; score <= 155; ++score) submit("ANN", score);
    system.letPass(24h);
    submit("LOW", 1);
    EXPECT_THAT(column(allTime, "score"), SizeIs(50));
    EXPECT_EQ(column(allTime, "score").back(), "106");

    // The score of 1 is now one day old. It is far below the best fifty but still needed for
    // yesterday's list.
    system.letPass(24h);
    submit("LOWER", 0);
    EXPECT_THAT(column(yesterday, "nick"), ElementsAre("LOW"));

    // Two days later neither low score belongs to today or yesterday, so the next submit drops
    // them and fifty rows remain.
    system.letPass(48h);
    submit("TOP", 200);
    EXPECT_THAT(*storage.load("device_scores").at("g5").list(), SizeIs(50));
}

TEST_F(DeviceWeb, MalformedRequestsFailAndMalformedRowsAreSkipped) {
    // As read from a file: a row with a field that no store can hold costs only that row.
    storage.save("device_scores", storeFromJson(R"({"g5":[7,["CUT",1],[1,1,5,0],["FAR",1,5,9223372036854775807],
        ["ANN",1,5,0],["HALF",1.5,5,0],["NONE",null,5,0],["CAT",3,5,{}],["DAN",1,5,0]],"latest":"text"})")
                                      .value());
    // The new score must be accepted even though latest holds a text where other data is expected.
    EXPECT_EQ(submit("BOB", 2), "");
    // Digits followed by a letter are not a number, and the whole request fails rather than
    // storing 9.
    EXPECT_EQ(fetch({"/submitPex.php", WebRequest::Method::Post, "nickname=X&score=9x&gameMode=5"}), std::nullopt);
    // BOB leads with 2; ANN and DAN, the two well-formed stored rows, follow with 1 each. The
    // broken rows between them vanish one by one without taking their neighbours along.
    EXPECT_THAT(column(allTime, "nick"), ElementsAre("BOB", "ANN", "DAN"));

    for (const char* url : {"/unknown", "/loadPex.php", "/loadQuorbix.php?s=-8"})
        EXPECT_EQ(fetch({url}), std::nullopt) << url;
}

TEST_F(DeviceWeb, NewsTellTheLatestGameScoresAndFourGamesOfTheDay) {
    submit("ANN", 90, 5);
    submit("BOB", 10, 64);
    submit("TOTAL", 100, 100);
    submit("REWARDS", 5, 200);
    // The newest comes first. Modes 100 and 200, though submitted later, are not listed among the
    // game scores.
    EXPECT_THAT(column("/settings/quorbix/loadLatest_new.php?typ=1?c=2.5", "gameMode"), ElementsAre("64", "5"));

    Texts before;
    // Walks through 200 days, so a choice that is right on one date but repeats or clashes on
    // another is found.
    for (int day = 0; day < 200; ++day, system.letPass(24h)) {
        const Texts games = column("/settings/quorbix/loadLatest_new.php?typ=2?c=1.5", "gameMode");
        EXPECT_THAT(std::set(games.begin(), games.end()), SizeIs(4));
        EXPECT_THAT(games, testing::Not(testing::Contains("100")));
        // exchange hands back yesterday's games and stores today's for the next round. On the
        // first day the former is empty and thus different.
        EXPECT_NE(std::exchange(before, games), games);
    }
}

TEST_F(DeviceWeb, ChallengesAreTheBuiltInListAndThereIsNoPromotion) {
    const std::string list = fetch({"/settings/quorbix/challenges.txt?id0.25"}).value();
    EXPECT_THAT(list, testing::StartsWith("1/1/1000/5***2/6/300/5***"));
    EXPECT_THAT(list, testing::EndsWith("***95/45/615/100***96/47/2100/100"));
    // Each of the 96 entries has four parts and therefore three slashes.
    EXPECT_EQ(std::ranges::count(list, '/'), 96 * 3);

    EXPECT_THAT(decodeForm(fetch({"/promo/loadAndroidIcon.php?num0.5"}).value())["image"], IsEmpty());
}

TEST_F(DeviceWeb, AYearOfDailyPuzzlesIsFixedByTheirDates) {
    const std::string first = "/loadQuorbix.php?s=0&rand0.5";
    EXPECT_EQ(decodeForm(fetch({first}).value()).at("total"), "365");
    // Row 0 is today, 1 March 2024, so row 1 is the leap day.
    EXPECT_EQ(column(first, "datum").at(1), "2024-02-29");
    // A page holds eight puzzles and s is the number of days to go back. Of 365 puzzles, numbers
    // 360 to 364 remain for this page, the last being 3 March 2023.
    EXPECT_THAT(column("/loadQuorbix.php?s=360", "id"),
                ElementsAre("20230307", "20230306", "20230305", "20230304", "20230303"));
    EXPECT_THAT(column("/loadQuorbix.php?s=368", "id"), IsEmpty());

    const Texts puzzles = column(first, "mapcode");
    EXPECT_THAT(std::set(puzzles.begin(), puzzles.end()), SizeIs(8));
    // Six to twelve words of three to eleven letters, separated by commas.
    EXPECT_THAT(puzzles, testing::Each(testing::MatchesRegex("[A-Za-z]{3,11}(,[A-Za-z]{3,11}){5,11}")));
    system.letPass(8 * 24h);
    // After eight days the former first page has moved back by eight places, and its puzzles must
    // be unchanged.
    EXPECT_EQ(column("/loadQuorbix.php?s=8", "mapcode"), puzzles);
}

TEST_F(DeviceWeb, RepliesComeAtThePollUnlessCancelledWhereverTheyAreFrom) {
    LocalWeb web{remote, storage, system, library};
    Texts replies;
    const auto note = [&](WebReply reply) { replies.push_back(reply.value()); };
    web.send({allTime}, [&](WebReply reply) {
        note(std::move(reply));
        // Sent while poll is running, so it has to wait for the next poll; otherwise a callback
        // that keeps sending could hold poll forever.
        web.send({today}, note);
    });
    web.send({"https://kept.example/"}, note);
    // Tickets must work for cancelling both kinds: this request would go to the remote web, the
    // next one is answered on the device.
    web.cancel(web.send({"https://dropped.example/"}, note));
    web.cancel(web.send({yesterday}, note));
    EXPECT_THAT(replies, IsEmpty());

    web.poll();
    EXPECT_THAT(replies, ElementsAre("cant=0", "https://kept.example/"));
    // The request sent from within the callback is still waiting.
    EXPECT_TRUE(web.isBusy());
    web.poll();
    EXPECT_THAT(replies, SizeIs(3));
    EXPECT_FALSE(web.isBusy());
}

} // namespace
} // namespace quorbix
