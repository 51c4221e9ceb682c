// "mcPlayers": where the players of a pass-and-play round enter their names. The shell is in that mode while it shows.
#pragma once

#include "shell/app_shell.hpp"
#include "ui/panel.hpp"

namespace quorbix {

class PlayerNameField;

class PlayersEditor : public Panel {
public:
    PlayersEditor(Node& parent, AppShell& appShell);

private:
    void addFields();
    void addKeyboard();
    void chooseField(PlayerNameField& chosen);
    void write(const std::string& name);
    std::vector<std::string> customNames() const;
    void showCount();
    void saveNames();
    void eraseAll();
    /// True if there are any.
    bool markDuplicates();
    void playMe();
    void showInfo(std::string message);
    void showHelp();
    void closeMe();
    /// The back key closes the editor with whatever lies over it.
    std::function<void(Key)> closeOnBack();

    AppShell& shell;
    Store& names;
    Label& tfCount;
    std::vector<PlayerNameField*> fields;
    PlayerNameField* selected = nullptr;
};

} // namespace quorbix
