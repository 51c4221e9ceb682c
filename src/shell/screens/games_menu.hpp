// The hundred menu entries, six to a page.
#pragma once

#include "shell/app_shell.hpp"
#include "ui/label.hpp"

namespace quorbix {

class GamesMenu : public Node {
public:
    GamesMenu(Node& parent, AppShell& appShell);

private:
    void turn(int pages);
    void showPage();
    void addEntry(const MenuEntry& entry, Rect box);

    AppShell& shell;
    Node& entries;
    Label& tfCounter;
};

} // namespace quorbix
