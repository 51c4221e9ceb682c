// "mcPrivacy": a drawer of entries that lead to the menu's panels, and to pages of its own.
#pragma once

#include "shell/app_shell.hpp"
#include "ui/panel.hpp"

namespace quorbix {

class SideMenu : public Node {
public:
    /// What the menu screen does for the drawer.
    struct Host {
        Action showNews;
        Action openChall;
        Action openImage;
        Action settingChanged;
    };

    SideMenu(Node& parent, AppShell& appShell, Host menu);

private:
    void addEntries();
    void addMeny();
    /// Puts the page in the drawer's place.
    void showPage(Panel& page, std::string title);

    AppShell& shell;
    Host host;
    Ref<Card> scrim;
    Ref<Card> drawer;
};

} // namespace quorbix
