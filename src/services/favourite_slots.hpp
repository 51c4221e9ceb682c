// "mcSlots": five games that start with one tap, kept in the store "slotss".
#pragma once

#include "shell/app_shell.hpp"
#include "ui/panel.hpp"

namespace quorbix {

class FavouriteSlots : public Panel {
public:
    /// It is hidden until it is shown. Given a game, the first tap on a slot saves that game there.
    FavouriteSlots(Node& parent, AppShell& appShell, std::optional<Game> gameToSave = {});

    bool holdsAGame() const;

private:
    void setSlots();
    void addSlot(int number, Rect box);
    void saveMe(const std::string& key);
    void showInfo(std::string look, std::string text);

    AppShell& shell;
    Store& values;
    std::optional<Game> unsaved;
    Label& info;
    Node& slots;
};

} // namespace quorbix
