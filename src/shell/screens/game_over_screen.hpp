// Closes an ordinary round: records it, shows its score, and offers the ways on.
#pragma once

#include "shell/app_shell.hpp"
#include "ui/button.hpp"

namespace quorbix {

/// The sounds among which the settings choose.
inline constexpr std::array endSounds{Sound::endSound, Sound::SuccessSound, Sound::ComboSound};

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
    void askForRating();
    /// The back key leaves the screen also from under this panel.
    void leaveOnBack(Node& panel);

    const GameEntry& game;
    Ref<Button> btnSubmit;
};

} // namespace quorbix
