#include "support/quiz_player.hpp"

#include "content/library.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

void choose(Player& player, std::string_view answer, bool right) {
    for (const NodeView& option : openOptions(player)) {
        if ((option.text == answer) == right) return player.tap(option);
    }
    throw std::runtime_error{"no such option is open"};
}

} // namespace

std::vector<NodeView> openOptions(const Player& player) {
    std::vector<NodeView> options = player.nodesStarting("question/o");
    std::erase_if(options, [](const NodeView& option) { return option.look != "open"; });
    return options;
}

std::string lookUpAnswer(const Player& player, std::string_view table) {
    const std::string question = player.text("tf_text");
    for (const Row& row : testLibrary().table(table)) {
        if (toUpper(row[0]) == question) return toUpper(row[1]);
    }
    throw std::runtime_error{"not in the table: " + question};
}

void chooseRight(Player& player, std::string_view answer) { choose(player, answer, true); }
void chooseWrong(Player& player, std::string_view answer) { choose(player, answer, false); }

} // namespace quorbix
