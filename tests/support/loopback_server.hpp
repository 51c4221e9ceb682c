// A real HTTP server on this machine, for tests of what goes over the wire.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorbix {

class LoopbackServer {
public:
    struct Request {
        std::string method; ///< "GET" or "POST"
        std::string target; ///< path and query, exactly as sent
        std::string body;

        bool operator==(const Request&) const = default;
    };

    struct Response {
        int status = 200;
        std::string body;
        std::string location; ///< where a redirect leads
        bool hangs = false;   ///< nothing is sent for as long as the server lives
    };

    /// Runs on the server's threads, for one request at a time.
    using Handler = std::function<Response(const Request&)>;

    /// Listens on a free port until it is destroyed.
    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT", without a closing slash.
    std::string url() const;

    /// Those that have come so far, in order.
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace quorbix
