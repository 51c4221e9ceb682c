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

std::vector<LeaderboardRow> parseList(std::string_view reply) {
    // A reply may be as long as the server likes; what is laid out for the screen may not.
    constexpr std::size_t mostRows = 1000;
    constexpr std::size_t longestText = 100;

    FormFields fields = decodeForm(reply);
    const std::string& cant = fields["cant"];
    std::size_t count = 0;
    std::from_chars(cant.data(), cant.data() + cant.size(), count);

    std::vector<LeaderboardRow> rows;
    while (rows.size() < std::min(count, mostRows)) {
        const auto nick = fields.find(numbered("nick", rows.size()));
        const auto score = fields.find(numbered("score", rows.size()));
        if (nick == fields.end() || score == fields.end()) break;
        rows.push_back(
            {validUtf8(nick->second.substr(0, longestText)), validUtf8(score->second.substr(0, longestText))});
    }
    return rows;
}

} // namespace quorbix
