/*
 * Reads the hidden text straight from the tile nodes of the current screen, and plays it back by
 * taps on the shown buttons. The tile letters are reduced to the capitals that occur, or to those
 * that do not, and `pressKeys` matches each one against the text of a button.
 */
#include "support/guess_player.hpp"

#include "games/common/guess_board.hpp"
#include "shell/app_shell.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

std::string lettersUnder(const Node& node) {
    // A tile ends the descent with its one character; other nodes add up their children in order.
    if (const auto* tile = dynamic_cast<const GuessTile*>(&node)) return {tile->letter};
    std::string letters;
    for (const auto& child : node.children()) letters += lettersUnder(*child);
    return letters;
}

std::string capitalsThat(bool occur, const std::string& text) {
    std::string capitals;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // The walk over the alphabet sorts the result and drops repeats: "BANANA" gives "ABN" when
        // `occur` is true.
        if ((text.find(letter) != std::string::npos) == occur) capitals += letter;
    }
    return capitals;
}

} // namespace

std::string tileLetters(const Player& player) { return lettersUnder(player.shell().screen()); }

std::string asTiles(std::string_view text) {
    std::string letters = toUpper(text);
    std::erase(letters, ' ');
    return letters;
}

std::string lettersPresent(const Player& player) { return capitalsThat(true, tileLetters(player)); }
std::string lettersAbsent(const Player& player) { return capitalsThat(false, tileLetters(player)); }

void pressKeys(Player& player, std::string_view capitals) {
    // Listed once, before the first tap, so later taps use the positions the keys had then.
    const std::vector<NodeView> keys = player.nodesStarting("btn");
    for (const char letter : capitals) {
        const auto key = std::ranges::find(keys, std::string{letter}, &NodeView::text);
        if (key == keys.end()) throw std::runtime_error{std::string{"no key "} + letter};
        player.tap(*key);
    }
}

void solveBoard(Player& player) { pressKeys(player, lettersPresent(player)); }

} // namespace quorbix
