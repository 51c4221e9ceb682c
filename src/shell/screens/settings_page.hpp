// The side menu's settings: five switches, the game-over sound and the language.
#pragma once

#include "shell/app_shell.hpp"
#include "ui/panel.hpp"

namespace quorbix {

class SettingsPage : public Panel {
public:
    /// `onSwitch` is called whenever a switch has been turned.
    SettingsPage(Node& parent, AppShell& appShell, const Action& onSwitch);

private:
    void addSwitches(const Action& onSwitch);
    void addSamples();
    void markSample();
    void addLanguages();

    AppShell& shell;
    std::vector<Button*> samples;
};

} // namespace quorbix
