// The top bar's sound switch, "btnMute".
#pragma once

#include "ui/button.hpp"

namespace quorbix {

class AppShell;

class MuteButton : public Button {
public:
    MuteButton(Node& parent, AppShell& appShell, Rect box = top_bar::mute);

private:
    void showState();

    AppShell& shell;
};

} // namespace quorbix
