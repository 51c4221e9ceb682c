// Closes an ordinary round: records it, shows its score, and offers the ways on.
#pragma once

#include "shell/app_shell.hpp"
#include "ui/button.hpp"

namespace quorbix {

class GameOverScreen : public Screen {
public:
    GameOverScreen(Node& parent, AppShell& appShell);

    void checkTotal() override;

private:
    /// True for a new best.
    bool recordRound();
    void playEndSound(bool newRecord);
    std::string scoreText() const;
    void addResult(bool isNewBest);
    void addButtons();
    void addExtras();

    const GameEntry& game;
    Ref<Button> btnSubmit;
};

} // namespace quorbix
