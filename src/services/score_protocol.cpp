#include "services/score_protocol.hpp"

#include "platform/form.hpp"
#include "ui/text.hpp"

#include <charconv>
#include <fmt/format.h>

namespace quorbix {

WebRequest submitRequest(const AppShell& shell, ScoreList list, const std::string& nickname, Score score) {
    const Form form{{"nickname", nickname},
                    {"score", std::to_string(score)},
                    {"gameid", std::to_string(shell.mainStore.gameID())},
                    {"gameMode", std::to_string(list.number)}};
    return {shell.settings.server + "/submitPex.php", WebRequest::Method::Post, encodeForm(form)};
}

WebRequest listRequest(const AppShell& shell, ScoreList list, Period period) {
    const std::string day = period == Period::Today ? "&datum=1" : period == Period::Yesterday ? "&datum=2" : "";
    return {fmt::format("{}/loadPex.php?gameid={}&mod={}{}", shell.settings.server, shell.mainStore.gameID(),
                        list.number, day)};
}

Table parseRows(std::string_view reply, const std::vector<std::string_view>& names) {
    // A reply may be as long as the server likes; what is laid out for the screen may not.
    constexpr std::size_t mostRows = 1000;
    constexpr std::size_t longestText = 100;

    FormFields fields = decodeForm(reply);
    const std::string& cant = fields["cant"];
    std::size_t count = 0;
    std::from_chars(cant.data(), cant.data() + cant.size(), count);

    Table rows;
    while (rows.size() < std::min(count, mostRows)) {
        Row row;
        for (const std::string_view name : names) {
            const auto field = fields.find(numbered(name, rows.size()));
            if (field == fields.end()) return rows;
            row.push_back(validUtf8(field->second.substr(0, longestText)));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<LeaderboardRow> parseList(std::string_view reply) {
    std::vector<LeaderboardRow> rows;
    for (const Row& row : parseRows(reply, {"nick", "score"})) rows.push_back({row[0], row[1]});
    return rows;
}

std::optional<int> wholeNumberOf(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    text = text.substr(0, text.find_last_not_of(whiteSpace) + 1);

    int number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || stop != text.data() + text.size() || number < 0) return std::nullopt;
    return number;
}

std::string cacheBreaker(const AppShell& shell, double limit) {
    return fmt::format("{:.12f}", shell.effectsRandom().real(0, limit));
}

} // namespace quorbix
