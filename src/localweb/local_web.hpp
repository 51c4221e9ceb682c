// Stands in for the web services that have no server set.
#pragma once

#include "content/library.hpp"
#include "localweb/scoreboard.hpp"
#include "platform/storage.hpp"
#include "platform/system.hpp"
#include "platform/web.hpp"

#include <map>

namespace quorbix {

/// A request for a bare path is answered on the device at the next poll; any other goes to the remote web.
/// docs/web.md tells the paths and their replies.
class LocalWeb final : public Web {
public:
    LocalWeb(Web& remoteWeb, Storage& deviceStorage, System& deviceSystem, const Library& contentLibrary);
    ~LocalWeb() override;
    LocalWeb(const LocalWeb&) = delete;
    LocalWeb& operator=(const LocalWeb&) = delete;

    Ticket send(WebRequest request, std::function<void(WebReply)> done) override;
    void cancel(Ticket ticket) override;
    void poll() override;
    bool isBusy() const override;

private:
    struct Waiting {
        WebRequest request;
        std::function<void(WebReply)> done;
    };

    WebReply answer(const WebRequest& request);

    Web& remote;
    System& system;
    const Library& library;
    Scoreboard scoreboard;

    Ticket lastTicket = 0;
    std::map<Ticket, Waiting> waiting;
    std::map<Ticket, Ticket> remoteTickets; ///< by our own
};

} // namespace quorbix
