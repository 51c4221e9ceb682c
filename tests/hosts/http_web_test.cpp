/*
 * Runs HttpWeb against a small server on the same machine and checks both the replies and the
 * exact requests the server received. respond maps paths to the server's behaviours; fetch sends
 * one request and drives poll through finish until the reply arrives. A failed request is reported
 * as an empty reply, not as an exception.
 */
#include "hosts/common/http_web.hpp"
#include "support/loopback_server.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace quorbix {
namespace {

using Request = LoopbackServer::Request;
using Response = LoopbackServer::Response;
using testing::ElementsAre;

Response respond(const Request& request) {
    if (request.target == "/broken") return {500, "sorry"};
    if (request.target == "/absent") return {404, "not here"};
    // One byte over the limit, the smallest reply that must be refused.
    if (request.target == "/huge") return {200, std::string(HttpWeb::maxReplyBytes + 1, 'x')};
    if (request.target == "/hang") return {.hangs = true};
    if (request.target == "/moved") return {.status = 301, .location = "/new"};
    if (request.target == "/circle") return {.status = 302, .location = "/circle"};
    if (request.target == "/to-file") return {.status = 302, .location = "file:///etc/passwd"};
    return {200, "got " + request.body};
}

// Callbacks run inside poll, so nothing arrives without this loop. It ends only when every request
// has been answered, timed out or cancelled.
void finish(Web& web) {
    while (web.isBusy()) {
        web.poll();
        std::this_thread::sleep_for(1ms);
    }
}

WebReply fetch(Web& web, WebRequest request) {
    std::vector<WebReply> replies;
    // The callback refers to a local vector, which is sound because finish returns only once the
    // request is over.
    web.send(std::move(request), [&](WebReply reply) { replies.push_back(std::move(reply)); });
    EXPECT_TRUE(replies.empty()) << "a reply comes only from within poll";
    finish(web);
    EXPECT_EQ(replies.size(), 1U);
    return replies.at(0);
}

TEST(HttpWeb, RequestsArriveExactlyAsWritten) {
    const LoopbackServer server{respond};
    HttpWeb web;
    EXPECT_EQ(fetch(web, {server.url() + "/news.php?typ=1?c=4.5"}), "got ");
    // The escaped blank must be neither decoded nor escaped again, and the form is sent a second
    // time to the new address.
    EXPECT_EQ(fetch(web, {server.url() + "/moved", WebRequest::Method::Post, "a=1%202"}), "got a=1%202");
    EXPECT_THAT(server.requests(),
                ElementsAre(Request{"GET", "/news.php?typ=1?c=4.5", ""}, Request{"POST", "/moved", "a=1%202"},
                            Request{"POST", "/new", "a=1%202"}));
}

TEST(HttpWeb, AFormFollowsEveryKindOfRedirect) {
    // HTTP clients commonly turn a POST into a GET after 301, 302 or 303; here method and body
    // must survive these as well as 307 and 308.
    for (const int status : {301, 302, 303, 307, 308}) {
        const LoopbackServer server{[status](const Request& request) {
            return request.target == "/old" ? Response{.status = status, .location = "/new"} : respond(request);
        }};
        HttpWeb web;
        EXPECT_EQ(fetch(web, {server.url() + "/old", WebRequest::Method::Post, "a=1%202"}), "got a=1%202") << status;
        EXPECT_THAT(server.requests(),
                    ElementsAre(Request{"POST", "/old", "a=1%202"}, Request{"POST", "/new", "a=1%202"}))
            << status;
    }
}

TEST(HttpWeb, AnythingButAGoodReplyOverHttpFails) {
    const LoopbackServer server{respond};
    // The temporary server is gone at the end of this statement, leaving an address where nobody
    // answers.
    const std::string down = LoopbackServer{respond}.url();
    HttpWeb web;
    // The circular redirect has to be given up at some point, and a redirect must not lead from
    // HTTP to a local file.
    for (const char* path : {"/broken", "/absent", "/huge", "/circle", "/to-file"})
        EXPECT_EQ(fetch(web, {server.url() + path}), std::nullopt) << path;
    for (const char* url : {down.c_str(), "file:///etc/passwd", "/bare", ""})
        EXPECT_EQ(fetch(web, {url}), std::nullopt) << url;
}

TEST(HttpWeb, AServerThatHangsHoldsUpNothingAndTimesOut) {
    const LoopbackServer server{respond};
    HttpWeb impatient{50ms};
    EXPECT_EQ(fetch(impatient, {server.url() + "/hang"}), std::nullopt);

    HttpWeb web;
    const auto hanging = web.send({server.url() + "/hang"}, [](const WebReply&) { ADD_FAILURE(); });
    WebReply followUp;
    web.send({server.url() + "/first"}, [&](const WebReply&) {
        // Cancelling and sending from inside a callback must both work. Without the cancel, finish
        // would wait for the hanging request to time out and its callback would fail the test.
        web.cancel(hanging);
        web.send({server.url() + "/second"}, [&](WebReply reply) { followUp = std::move(reply); });
    });
    finish(web);
    EXPECT_EQ(followUp, "got ");
}

TEST(HttpWeb, ARequestThatEndedInTheSamePollCanStillBeCancelled) {
    HttpWeb web;
    Web::Ticket second = 0;
    // second is still 0 when this callback is created, but it is captured by reference and read
    // only during poll, after the next line has set it.
    web.send({"/fails-at-once"}, [&](const WebReply&) { web.cancel(second); });
    second = web.send({"/fails-at-once"}, [](const WebReply&) { ADD_FAILURE(); });
    finish(web);
}

} // namespace
} // namespace quorbix
