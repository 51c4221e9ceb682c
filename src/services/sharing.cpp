#include "services/sharing.hpp"

#include <fmt/format.h>

namespace quorbix {

void shareApp(AppShell& shell) {
    const std::string title = "Check out this game Quorbix 90+ in 1!";
    shell.share(title, fmt::format("{} Free download: {}", title, shell.settings.storePage));
}

void shareScore(AppShell& shell, std::string_view score, std::string_view lead) {
    shell.share("Will you beat my score in Quorbix?",
                fmt::format("I just scored {} points in Quorbix! Can you beat my score? {}{}", score, lead,
                            shell.settings.storePage));
}

} // namespace quorbix
