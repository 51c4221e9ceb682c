// Web requests that never block.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quorbix {

struct WebRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    std::string body; ///< a URL-encoded form
};

/// The body of a 2xx reply; nothing when the request failed in any way.
using WebReply = std::optional<std::string>;

class Web {
public:
    using Ticket = std::uint64_t;

    virtual ~Web() = default;

    /// `done` is called once, and only from within `poll`.
    virtual Ticket send(WebRequest request, std::function<void(WebReply)> done) = 0;
    /// `done` will not be called. A ticket that has ended is ignored.
    virtual void cancel(Ticket ticket) = 0;
    /// Moves requests on, and reports those that have ended. A `done` may send and cancel.
    virtual void poll() = 0;
    virtual bool isBusy() const = 0;
};

} // namespace quorbix
