// Pass-and-play between two turns: who plays next, or how the round came out.
#pragma once

#include "shell/app_shell.hpp"
#include "ui/panel.hpp"

namespace quorbix {

/// "info". It shows the turn page of the shell's current player, or the results once all have played.
class TurnPages : public Node {
public:
    /// Without a handler keys do nothing, so that a slip while the phone is handed on does not end the round.
    TurnPages(Node& parent, AppShell& appShell, Action whenClosed, std::function<void(Key)> keyHandler = {});

private:
    Panel& openPage(std::string name, double height, std::string closeName);
    void showTurn();
    void showResults();
    void again();

    AppShell& shell;
    Action exit;
    std::function<void(Key)> onPageKey;
};

} // namespace quorbix
