/*
 * Keeps the challenges as a single text in a store and parses it anew whenever the entries are
 * asked for. Entries are separated by "***" and their fields by "/". A new store gets the rows of
 * the library's table in that form; later a server reply may take their place, but only if it
 * parses in full and differs from what is stored.
 */
#include "services/challenge_list.hpp"

#include "platform/form.hpp"
#include "services/score_protocol.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr std::string_view entrySeparator = "***";

// Fields after the fourth are ignored: "7/4/500/20/x" gives id 7, game 4, target 500 and reward
// 20.
std::optional<ChallengeEntry> parseEntry(std::string_view text) {
    const std::vector<std::string> fields = split(text, "/");
    std::array<int, 4> numbers{};
    if (fields.size() < numbers.size()) return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = wholeNumberOf(fields[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return ChallengeEntry{numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace

std::optional<std::vector<ChallengeEntry>> parseChallenges(std::string_view text) {
    std::vector<ChallengeEntry> entries;
    for (const std::string& piece : split(text, entrySeparator)) {
        const std::optional<ChallengeEntry> entry = parseEntry(piece);
        // One bad entry rejects the whole text, so a damaged list is never shown in part.
        if (!entry) return std::nullopt;
        entries.push_back(*entry);
    }
    return entries;
}

ChallengeList::ChallengeList(AppShell& appShell) : shell{appShell}, values{appShell.store("CHALLENGES_finalss")} {
    // A stored list is left alone, and with it the page and the mark that it was seen.
    if (values.has("challenges")) return;
    values.defaultGroup({{"challenges", builtInList()}, {"currentPage", 0}, {"clickedNew", 0}});
}

std::string ChallengeList::builtInList() const {
    std::vector<std::string> rows;
    for (const Row& row : shell.library.table("shell/challenges")) rows.push_back(fmt::to_string(fmt::join(row, "/")));
    return fmt::to_string(fmt::join(rows, entrySeparator));
}

std::vector<ChallengeEntry> ChallengeList::entries() const {
    if (auto stored = parseChallenges(values.text("challenges"))) return std::move(*stored);
    // The built-in table must parse, as value() throws if it does not.
    return parseChallenges(builtInList()).value();
}

int ChallengeList::pageStart() const {
    constexpr int beyondAnyList = 1'000'000;
    return values.numberWithin("currentPage", 0, beyondAnyList, 0);
}

void ChallengeList::setPageStart(int index) {
    values.set("currentPage", std::max(index, 0));
    values.flush();
}

void ChallengeList::markSeen() {
    values.set("clickedNew", 1);
    values.flush();
}

void ChallengeList::loadPreAd(std::function<void(bool)> done) {
    const std::string url = shell.settings.server + "/settings/quorbix/challenges.txt?id" + cacheBreaker(shell);
    // The callback holds the store and not this object, so a late reply does not need the
    // ChallengeList to be still there.
    shell.request({url}, [&store = values, done = std::move(done)](const WebReply& reply) {
        // With no reply, an unchanged one or one that does not parse, the store is left untouched
        // and `done` gets false.
        const bool isNew = reply && *reply != store.text("challenges") && parseChallenges(*reply);
        if (isNew) {
            store.set("challenges", validUtf8(*reply));
            // Takes back what markSeen set, because this list has not been looked at yet.
            store.set("clickedNew", 0);
            store.flush();
        }
        done(isNew);
    });
}

} // namespace quorbix
