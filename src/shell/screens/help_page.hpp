// A game's rules in a picture and a few lines, read from content/help/. docs/adding-a-game.md tells the form.
#pragma once

#include "shell/app_shell.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

struct Help {
    struct Rule {
        std::string icon;
        std::string text;
    };

    /// Nothing for a game without a page.
    static Help of(const MenuEntry& entry, const Library& library);

    std::vector<Row> picture; ///< lines of pieces such as "tiles:STONE"
    std::vector<Rule> rules;
    std::vector<std::string> modeCaptions;
};

class HelpPage : public Card {
public:
    /// A picture of the game's own, if it has one, stands in place of the written one.
    HelpPage(Node& parent, Rect box, const Help& help, Color accent, const std::function<void(Node&)>& ownPicture);
};

} // namespace quorbix
