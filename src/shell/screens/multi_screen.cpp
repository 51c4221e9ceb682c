/*
 * Stores the score, sounds the end of the turn and hands over to TurnPages, in that order.
 */
#include "shell/screens/multi_screen.hpp"

#include "services/turn_pages.hpp"

namespace quorbix {

MultiScreen::MultiScreen(Node& parent, AppShell& appShell) : Screen{parent, "multi", appShell} {
    std::vector<PlayerScore>& players = shell.customScores;
    // The index moves on here, so the next line asks about the coming player.
    if (shell.currentPlayer < players.size()) players[shell.currentPlayer++].score = shell.score;
    shell.playSound(shell.currentPlayer < players.size() ? Sound::endSound : Sound::konecSound);

    addBackdrop(*this, theme::shell);
    add("mcPlayers").add<TurnPages>(shell, [this] { shell.goToState(State::Menu); });
}

} // namespace quorbix
