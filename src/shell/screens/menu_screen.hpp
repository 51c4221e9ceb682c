// The app's home: the games, the overall total, and the buttons that open the panels.
#pragma once

#include "shell/screen.hpp"
#include "ui/button.hpp"

namespace quorbix {

class MenuScreen : public Screen {
public:
    MenuScreen(Node& parent, AppShell& appShell);

    void checkTotal() override;

private:
    void addTitle();
    void addTotal();
    void showNotices();

    Ref<Button> btnSubmit;
};

} // namespace quorbix
