/*
 * Answers quiz questions by matching the question on screen with a content table and tapping an
 * option by its text. `lookUpAnswer` supplies the answer, and `chooseRight` or `chooseWrong` then
 * picks among the options still open. Two further helpers check wording and the size at which a
 * label draws its texts.
 */
#include "support/quiz_player.hpp"

#include "content/library.hpp"
#include "shell/app_shell.hpp"
#include "ui/label.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

void choose(Player& player, std::string_view answer, bool right) {
    for (const NodeView& option : openOptions(player)) {
        // With `right` false, the first open option whose text differs is taken: for answer A and
        // open options A, B and C, that is B.
        if ((option.text == answer) == right) return player.tap(option);
    }
    throw std::runtime_error{"no such option is open"};
}

Label* findLabel(Node& node, std::string_view name) {
    // The first node of that name ends this branch, label or not; if it is no label, the search
    // goes on among its siblings.
    if (node.name() == name) return dynamic_cast<Label*>(&node);
    for (const auto& child : node.children()) {
        if (Label* found = findLabel(*child, name)) return found;
    }
    return nullptr;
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
        // Only the table's side is raised to capitals, so the question must already be shown in
        // them.
        if (toUpper(row[0]) == question) return toUpper(row[1]);
    }
    throw std::runtime_error{"not in the table: " + question};
}

void chooseRight(Player& player, std::string_view answer) { choose(player, answer, true); }
void chooseWrong(Player& player, std::string_view answer) { choose(player, answer, false); }

bool showsWords(std::string_view text, std::string_view words) {
    const std::string haystack = toLower(text);
    const std::string needle = toLower(words);
    const auto isInWord = [&](std::size_t at) {
        // An apostrophe belongs to the word, so "don" is not found in "don't".
        return at < haystack.size() &&
               (std::isalpha(static_cast<unsigned char>(haystack[at])) != 0 || haystack[at] == '\'');
    };
    // A rejected match does not end the search: in "often of" the one at 0 runs into "t", but the
    // one at 6 stands alone.
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) {
        if ((at == 0 || !isInWord(at - 1)) && !isInWord(at + needle.size())) return true;
    }
    return false;
}

std::vector<std::string> textsDrawnBelow(double size, Player& player, std::string_view label,
                                         const std::vector<std::string>& texts) {
    Label* shown = findLabel(player.shell().screen(), label);
    if (shown == nullptr) throw std::runtime_error{"no such label: " + std::string{label}};
    std::vector<std::string> small;
    for (const std::string& text : texts) {
        // Changes the live label, which keeps the last text afterwards.
        shown->setText(text);
        if (shown->describe().textSize < size) small.push_back(text);
    }
    return small;
}

} // namespace quorbix
