/*
 * Sorts requests by their URL: one that starts with "/" waits here until poll answers it, and any
 * other goes to the remote web at once. Callers get tickets from a counter kept here, and
 * remoteTickets leads from those to the remote web's own. A waiting request is answered from poll
 * and never from within send, so its caller has the ticket before the reply comes.
 */
#include "localweb/local_web.hpp"

#include "localweb/answers.hpp"

#include <utility>

namespace quorbix {

LocalWeb::LocalWeb(Web& remoteWeb, Storage& deviceStorage, System& deviceSystem, const Library& contentLibrary)
    : remote{remoteWeb}, system{deviceSystem}, library{contentLibrary}, scoreboard{deviceStorage} {}

LocalWeb::~LocalWeb() {
    // The callbacks given to the remote web hold `this`, so they must not outlive the object.
    for (const auto& [ticket, remoteTicket] : remoteTickets) remote.cancel(remoteTicket);
}

Web::Ticket LocalWeb::send(WebRequest request, std::function<void(WebReply)> done) {
    const Ticket ticket = ++lastTicket;
    if (request.url.starts_with('/')) {
        waiting.emplace(ticket, Waiting{std::move(request), std::move(done)});
        return ticket;
    }
    remoteTickets[ticket] = remote.send(std::move(request), [this, ticket, report = std::move(done)](WebReply reply) {
        // Forgotten before the report, so that a callback which cancels its own ticket doesn't
        // cancel a finished request at the remote web.
        remoteTickets.erase(ticket);
        report(std::move(reply));
    });
    return ticket;
}

void LocalWeb::cancel(Ticket ticket) {
    waiting.erase(ticket);
    // A ticket that is unknown or already answered is in neither map, and nothing happens.
    if (const auto sent = remoteTickets.extract(ticket)) remote.cancel(sent.mapped());
}

void LocalWeb::poll() {
    // What a reply sends in turn waits for the next poll.
    const Ticket newest = lastTicket;
    // The map is ordered by ticket, so the oldest goes first. If `newest` is 5 and a reply sends
    // request 6, the loop stops before 6.
    while (!waiting.empty() && waiting.begin()->first <= newest) {
        // Taken out of the map before `done` runs, since `done` may send or cancel requests and so
        // change the map.
        const Waiting next = std::move(waiting.extract(waiting.begin()).mapped());
        next.done(answer(next.request));
    }
    remote.poll();
}

bool LocalWeb::isBusy() const { return !waiting.empty() || remote.isBusy(); }

WebReply LocalWeb::answer(const WebRequest& request) {
    // Only the first "?" parts path from query. Without one, the whole URL is the path.
    const std::size_t mark = request.url.find('?');
    const std::string path = request.url.substr(0, mark);
    const FormFields query = mark == std::string::npos ? FormFields{} : decodeForm(request.url.substr(mark + 1));
    const Date today = system.today();

    if (path == "/submitPex.php") return answerSubmit(decodeForm(request.body), scoreboard, today);
    if (path == "/loadPex.php") return answerScoreList(query, scoreboard, today);
    if (path == "/settings/quorbix/loadLatest_new.php") return answerNews(query, scoreboard, today);
    if (path == "/settings/quorbix/challenges.txt") return answerChallenges(library);
    if (path == "/loadQuorbix.php") return answerDailyPuzzles(query, library, today);
    if (path == "/promo/loadAndroidIcon.php") return "image=&link=";
    return std::nullopt;
}

} // namespace quorbix
