/*
 * Lays out letter keys in three rows and sends both their presses and typed text to one letter
 * handler. keyBox() places keys on a grid of ten key widths by three rows, and the map from letter
 * to button lets key() and setSpent() reach a key later.
 */
#include "ui/keyboard.hpp"

#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr std::array rowLengths{10, 9, 7};
constexpr ButtonStyle keyStyle{CardStyle::raised(theme::white, theme::tileCorner).withInset(2), theme::ink, 21};

} // namespace

Keyboard::Keyboard(Node& parent, const std::function<void(char)>& onLetter, Rect box, std::string_view letters)
    : Card{parent, "keyboard", box, CardStyle::flat(theme::paper, {24, 0})} {
    std::size_t next = 0;
    for (int row = 0; row < std::ssize(rowLengths); ++row) {
        // Half the missing keys go before the row: 0, 0.5 and 1.5 key widths. The last row thus
        // ends at 8.5, where the erase key begins.
        const double indent = (rowLengths[0] - rowLengths[row]) / 2.0;
        for (int place = 0; place < rowLengths[row]; ++place, ++next) {
            const char letter = letters[next];
            auto& button =
                add<Button>(numbered("btn", next + 2), keyBox(row, indent + place), keyStyle, std::string{letter});
            button.onPress([onLetter, letter] { onLetter(letter); });
            keys[letter] = &button;
        }
    }
    onText([this, onLetter](std::string_view text) {
        for (const char letter : toUpper(text)) {
            // Typed letters bypass the buttons, so spent keys are checked here. The handler may
            // remove the keyboard partway through a text, hence the test for each letter.
            if (!isRemoved() && keys.contains(letter) && key(letter).isEnabled()) onLetter(letter);
        }
    });
}

Rect Keyboard::keyBox(int row, double place, double widthInKeys) const {
    const Rect area = bounds().inset(4, 14);
    const Size size{area.width / rowLengths[0], area.height / rowLengths.size()};
    return {area.x + place * size.width, area.y + row * size.height, widthInKeys * size.width, size.height};
}

void Keyboard::addEraseKey(Action erase, std::string name) {
    add<Button>(std::move(name), keyBox(2, 8.5, 1.5), keyStyle.inked(theme::mutedInk), Icon{"backspace"})
        .onPress(erase);
    onKey([erase = std::move(erase)](Key pressed) {
        if (pressed == Key::Backspace) erase();
    });
}

Button& Keyboard::addBlankKey() { return add<Button>("btn1", keyBox(2, 0, 0.9).inset(0, 8), keyStyle, ""); }

void Keyboard::setSpent(char capital, bool spent) {
    key(capital).setEnabled(!spent);
    // Must follow setEnabled(), which sets the alpha to 0.5.
    if (spent) key(capital).setAlpha(0.25);
}

} // namespace quorbix
