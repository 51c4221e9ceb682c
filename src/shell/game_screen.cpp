/*
 * Runs one round: it makes the clip for the shell's game mode, compares the score with the
 * challenge's target, and moves the shell to the next state. Endings meet in leave, which sets
 * hasEnded before it freezes the clip. Once that is set, handOver and leaveToMenu do nothing.
 */
#include "shell/game_screen.hpp"

#include "shell/game_clip.hpp"
#include "shell/game_list.hpp"
#include "shell/mute_button.hpp"

namespace quorbix {

namespace {
constexpr Millis watchPeriod = 250ms;
constexpr Millis lateWatchDelay = 2s;
} // namespace

GameScreen::GameScreen(Node& parent, AppShell& appShell)
    : Screen{parent, appShell.stateName(), appShell}, btnMute{add<MuteButton>(appShell)} {
    const GameEntry& entry = entryOf(shell.gameMode);
    btnMute.setVisible(!entry.has(trait::noMute));
    clip = shell.games.clips.at(entry.game)(*this, shell);
    // The clip was added after the button, which has to come back in front of it.
    btnMute.raise();

    if (!shell.challenge) return;
    isWatched = entry.has(trait::watched) || entry.has(trait::watchedLate);
    if (entry.has(trait::watched)) watchChallenge();
    if (entry.has(trait::watchedLate)) after(lateWatchDelay, [this] { watchChallenge(); });
}

void GameScreen::watchChallenge() {
    every(watchPeriod, [this] {
        if (checkChallenge(clip->score())) leave(State::Menu);
    });
}

bool GameScreen::checkChallenge(Score points) {
    if (!isWatched || !shell.challenge || points < shell.challenge->goal.target) return false;
    shell.challenge->finished = true;
    shell.challenges.finish(shell.challenge->goal);
    return true;
}

void GameScreen::handOver(Score points) {
    if (hasEnded) return;
    // The game-over screen reads the score from the shell, so it is set before the state changes.
    shell.score = points;
    // The move that ends the round may be the one that reaches the target.
    checkChallenge(points);
    leave(State::Over);
}

void GameScreen::leaveToMenu() {
    if (hasEnded) return;
    // Counts a target reached since the last look, up to 250ms ago.
    if (clip) checkChallenge(clip->score());
    leave(State::Menu);
}

void GameScreen::leave(State next) {
    hasEnded = true;
    if (clip) clip->removeListeners();
    shell.goToState(next);
}

} // namespace quorbix
