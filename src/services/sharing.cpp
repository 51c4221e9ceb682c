#include "services/sharing.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

/// Without a store page the text ends where the address would have followed.
std::string withStorePage(const AppShell& shell, std::string text, std::string_view lead) {
    if (shell.settings.storePage.empty()) return text;
    return fmt::format("{} {}{}", text, lead, shell.settings.storePage);
}

} // namespace

void shareApp(AppShell& shell) {
    const std::string title = "Check out this game Quorbix 90+ in 1!";
    shell.share(title, withStorePage(shell, title, "Free download: "));
}

void shareScore(AppShell& shell, std::string_view score, std::string_view lead) {
    shell.share(
        "Will you beat my score in Quorbix?",
        withStorePage(shell, fmt::format("I just scored {} points in Quorbix! Can you beat my score?", score), lead));
}

} // namespace quorbix
