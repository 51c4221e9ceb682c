// What comes before a game: its help page, the choices that belong before play, and the way in.
#pragma once

#include "shell/screens/help_page.hpp"
#include "ui/button.hpp"

namespace quorbix {

class HowToScreen : public Screen {
public:
    HowToScreen(Node& parent, AppShell& appShell);

private:
    void addTitle(double height);
    /// The flag, or the players' button of a game without relax. False if the corner stays free.
    bool addCorner();
    void addStart(Rect box);
    void addModes(Rect area, const Help& help);
    void addMode(const GameEntry& mode, std::string caption, Rect box);
    /// False if the game offers none.
    bool addOptions(Rect area);
    Button& addPlayers(Rect box, ButtonStyle style);
    void showMulti();
    void backMenu();

    const MenuEntry& entry;
    const GameEntry& game;
    const Fill colors;
    Ref<Node> mcHelp;
    Ref<Node> btnInfo;
};

} // namespace quorbix
