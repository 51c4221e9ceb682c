#include "hosts/common/http_web.hpp"

#include "hosts/common/handle.hpp"

#include <curl/curl.h>

#include <utility>

namespace quorbix {
namespace {

constexpr const char* allowedSchemes = "http,https";
constexpr long maxRedirects = 5;

} // namespace

/// The library, set up, and the connections that all transfers share.
class HttpWeb::Client {
public:
    Client() : ready{curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK}, multi{ready ? curl_multi_init() : nullptr} {}
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    ~Client() {
        curl_multi_cleanup(multi);
        if (ready) curl_global_cleanup();
    }

    CURLM* handle() const { return multi; }

private:
    bool ready;
    CURLM* multi;
};

/// One request, which runs for as long as this lives.
class HttpWeb::Transfer {
public:
    Transfer(CURLM* owner, const WebRequest& request, Millis timeout, std::function<void(WebReply)> whenDone)
        : multi{owner}, done{std::move(whenDone)} {
        if (!easy || !configure(request, timeout) || curl_multi_add_handle(multi, easy.get()) != CURLM_OK)
            result = CURLE_FAILED_INIT;
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

    void note(const CURLMsg& message) {
        if (message.msg == CURLMSG_DONE && message.easy_handle == easy.get()) result = message.data.result;
    }

    bool hasEnded() const { return result.has_value(); }

    void report() {
        long status = 0;
        if (result == CURLE_OK) curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        done(status / 100 == 2 ? WebReply{std::move(body)} : std::nullopt);
    }

private:
    bool set(CURLoption option, auto value) { return curl_easy_setopt(easy.get(), option, value) == CURLE_OK; }

    bool configure(const WebRequest& request, Millis timeout) {
        set(CURLOPT_WRITEFUNCTION, &receive);
        set(CURLOPT_WRITEDATA, &body);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise a cancel or a timeout waits for a name lookup that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        // A form sent to an address that has moved must arrive there, whatever the redirect, not turn into an empty
        // GET that succeeds.
        set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL});

        if (request.method == WebRequest::Method::Post && !set(CURLOPT_COPYPOSTFIELDS, request.body.c_str()))
            return false;
        return set(CURLOPT_PROTOCOLS_STR, allowedSchemes) && set(CURLOPT_REDIR_PROTOCOLS_STR, allowedSchemes) &&
               set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) &&
               set(CURLOPT_URL, request.url.c_str());
    }

    /// Taking less than was offered fails the transfer.
    static std::size_t receive(char* bytes, std::size_t /*always 1*/, std::size_t count, void* destination) {
        auto& received = *static_cast<std::string*>(destination);
        if (received.size() + count > maxReplyBytes) return 0;
        received.append(bytes, count);
        return count;
    }

    CURLM* multi;
    std::function<void(WebReply)> done;
    std::string body;
    std::optional<CURLcode> result;
    Handle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

HttpWeb::HttpWeb(Millis timeLimit) : timeout{timeLimit} {}

HttpWeb::~HttpWeb() = default;

Web::Ticket HttpWeb::send(WebRequest request, std::function<void(WebReply)> done) {
    if (!client) client = std::make_unique<Client>();
    transfers.emplace(++lastTicket, std::make_unique<Transfer>(client->handle(), request, timeout, std::move(done)));
    return lastTicket;
}

void HttpWeb::cancel(Ticket ticket) { transfers.erase(ticket); }

void HttpWeb::poll() {
    if (transfers.empty()) return;

    int left = 0;
    curl_multi_perform(client->handle(), &left);
    while (const CURLMsg* message = curl_multi_info_read(client->handle(), &left)) {
        for (const auto& [ticket, transfer] : transfers) transfer->note(*message);
    }

    // A report may send and cancel, so no iterator is kept across one. What it sends waits for the next poll.
    const Ticket newest = lastTicket;
    for (auto next = transfers.begin(); next != transfers.end() && next->first <= newest;) {
        const Ticket ticket = next->first;
        if (next->second->hasEnded()) transfers.extract(next).mapped()->report();
        next = transfers.upper_bound(ticket);
    }
}

bool HttpWeb::isBusy() const { return !transfers.empty(); }

} // namespace quorbix
