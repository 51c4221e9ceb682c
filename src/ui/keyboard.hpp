// Three rows of letter keys, "btn2" (Q) to "btn27". Key 1 has no letter and is optional. A real keyboard works too.
#pragma once

#include "ui/button.hpp"

#include <map>

namespace quorbix {

class Keyboard : public Card {
public:
    /// At the foot of the stage.
    static constexpr Rect standardBox{0, 512, 400, 208};
    static constexpr std::string_view standardKeys = "QWERTYUIOPASDFGHJKLZXCVBNM";
    /// Y comes before X.
    static constexpr std::string_view alphabeticalKeys = "ABCDEFGHIJKLMNOPQRSTUVWYXZ";

    /// `onLetter` gets a capital when a key is pressed.
    Keyboard(Node& parent, const std::function<void(char)>& onLetter, Rect box = standardBox,
             std::string_view letters = standardKeys);

    /// Adds a delete key at the end of the last row.
    void addEraseKey(Action erase, std::string name = "btnBack");
    /// Adds "btn1" in the corner before the last row, a finger's slip away from its letters.
    Button& addBlankKey();

    Button& key(char capital) const { return *keys.at(capital); }
    /// A spent key is faint and does nothing.
    void setSpent(char capital, bool spent = true);

private:
    Rect keyBox(int row, double place, double widthInKeys = 1) const;

    std::map<char, Button*> keys;
};

} // namespace quorbix
