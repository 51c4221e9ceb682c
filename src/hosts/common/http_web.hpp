// Web requests over HTTP and HTTPS.
#pragma once

#include "platform/time.hpp"
#include "platform/web.hpp"

#include <map>
#include <memory>

namespace quorbix {

/// A request fails on any other scheme, also after a redirect, on a peer that cannot be verified, on a status other
/// than 2xx, on a reply that is too long, and when it has not ended in time.
class HttpWeb final : public Web {
public:
    static constexpr std::size_t maxReplyBytes = 2 << 20;

    explicit HttpWeb(Millis timeLimit = 10s);
    ~HttpWeb() override;

    Ticket send(WebRequest request, std::function<void(WebReply)> done) override;
    void cancel(Ticket ticket) override;
    void poll() override;
    bool isBusy() const override;

private:
    class Client;
    class Transfer;

    Millis timeout;
    Ticket lastTicket = 0;
    std::unique_ptr<Client> client; ///< made by the first request, since setting up TLS would slow the start
    std::map<Ticket, std::unique_ptr<Transfer>> transfers;
};

} // namespace quorbix
