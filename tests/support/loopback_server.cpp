/*
 * Answers HTTP requests on loopback by recording each one and asking the test's handler for the
 * reply. The server listens on a thread of its own, and its requests go through `State::serve`,
 * where one mutex guards both the record and the stop flag. The constructor returns only once the
 * server runs; the destructor lets hanging replies go before it stops the server and joins the
 * thread.
 */
#include "support/loopback_server.hpp"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace quorbix {

struct LoopbackServer::State {
    void serve(const httplib::Request& in, httplib::Response& out) {
        // Held while the handler runs, so the handler must not call `requests()`, which takes the
        // same mutex.
        std::unique_lock lock{mutex};
        requests.push_back({in.method, in.target, in.body});
        Response response = handler(requests.back());
        // The wait gives up the mutex, so other requests are served while this one hangs.
        if (response.hangs) stopped.wait(lock, [this] { return stopping; });

        out.status = response.status;
        out.body = std::move(response.body);
        if (!response.location.empty()) out.set_header("Location", response.location);
    }

    Handler handler;
    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Handler handler) : state{std::make_unique<State>()} {
    state->handler = std::move(handler);
    httplib::Server& server = state->server;

    const auto serve = [this](const httplib::Request& in, httplib::Response& out) { state->serve(in, out); };
    server.Get(".*", serve);
    server.Post(".*", serve);
    // The library refuses a target with a second "?", as the news requests have, before it reads the headers.
    server.set_error_handler(httplib::Server::Handler{[serve](const httplib::Request& in, httplib::Response& out) {
        // A handler's own error status, such as 404, lands here too; its request has a Host header
        // and is not served twice.
        if (!in.target.empty() && !in.has_header("Host")) serve(in, out);
    }});
    // A connection kept open would hold up the stop.
    server.set_keep_alive_max_count(1);

    state->port = server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error{"no free port on loopback"};
    state->listener = std::thread{[&server] { server.listen_after_bind(); }};
    // A stop that came before the start would be lost.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, or a reply about to wait could miss the wake-up.
        const std::scoped_lock lock{state->mutex};
        state->stopping = true;
    }
    state->stopped.notify_all();
    state->server.stop();
    state->listener.join();
}

std::string LoopbackServer::url() const { return "http://127.0.0.1:" + std::to_string(state->port); }

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock{state->mutex};
    return state->requests;
}

} // namespace quorbix
