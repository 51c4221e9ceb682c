#include "services/store_links.hpp"

#include "platform/form.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

bool isStoreId(std::string_view id) {
    return !id.empty() &&
           std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) != 0 || c == '.' || c == '_'; });
}

} // namespace

void initMore(AppShell& shell, Node& button) {
    button.onPress([&shell] { shell.openLink(shell.settings.developerPage); });
}

bool hasRated(const AppShell& shell) { return shell.mainStore.values.number("dontshow") == 1; }

void rate(AppShell& shell) {
    const std::string& id = shell.settings.storeId;
    shell.mainStore.values.set("dontshow", 1);
    shell.mainStore.values.flush();
    shell.openLink(id.empty() ? "" : std::string{storeLinkStart} + id);
}

std::optional<std::string> storeLinkOf(std::string_view webLink) {
    constexpr std::string_view mark = "?id=";
    const std::size_t start = webLink.find(mark);
    if (start == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> parts = split(webLink.substr(start + mark.size()), "&");
    if (!isStoreId(parts.front())) return std::nullopt;

    std::string link = std::string{storeLinkStart} + parts.front();
    for (const std::string& part : std::span{parts}.subspan(1)) {
        // Decoded first, so that what came escaped is not escaped twice.
        for (const auto& [name, value] : decodeForm(part)) link += '&' + encodeForm({{name, value}});
    }
    return link;
}

} // namespace quorbix
