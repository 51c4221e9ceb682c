// What comes before a game: its help page, the choices that belong before play, and the way in.
#pragma once

#include "shell/screens/help_page.hpp"

namespace quorbix {

class HowToScreen : public Screen {
public:
    HowToScreen(Node& parent, AppShell& appShell);

private:
    void addTitle(double height);
    void addStart(Rect box);
    void addModes(Rect area, const Help& help);
    void addMode(const GameEntry& mode, std::string caption, Rect box);
    /// False if the game offers none.
    bool addOptions(Rect area);
    void showHint(Rect about, std::string text);
    void backMenu();

    const MenuEntry& entry;
    const GameEntry& game;
    const Fill colors;
    Ref<Node> mcHelp;
    Ref<Node> btnInfo;
};

} // namespace quorbix
