// "mcScreens": one menu entry to a page, shown in play. It opens on the shell's `screensOpened`, and keeps that.
#pragma once

#include "shell/app_shell.hpp"
#include "ui/panel.hpp"

namespace quorbix {

class ScreenshotBrowser : public Panel {
public:
    ScreenshotBrowser(Node& parent, AppShell& appShell);

private:
    void turn(int pages);
    void setScreens();

    AppShell& shell;
    std::vector<const MenuEntry*> entries;
    Node& page;
};

} // namespace quorbix
