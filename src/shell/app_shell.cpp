/*
 * Carries the app from one screen to the next and keeps the round, the stores and the sound that
 * the screens share. Requests pass through goToState, which defers enter until the present event
 * is over; enter may redirect them, resets the round's fields and swaps the screen. Calls that
 * start a round set gameMode before they ask for the state.
 */
#include "shell/app_shell.hpp"

#include "shell/game_list.hpp"
#include "shell/game_screen.hpp"
#include "stage/stage.hpp"
#include "ui/effects.hpp"
#include "ui/text.hpp"

#include <algorithm>
#include <utility>

namespace quorbix {

// Members are built in the order the header declares them, not as listed here. There, stores must
// stay above savedGames, challenges and mainStore, since store() opens them from it.
AppShell::AppShell(Node& parent, Platform host, const Library& content, Settings appSettings, const GameList& gameList,
                   ScreenFactory screenFactory)
    : Node{parent}, platform{host}, stores{host.storage, [this](Action write) { stage().defer(std::move(write)); },
                                           [this] { showNotice(*this, "Your progress could not be saved"); }},
      savedGames{store("savedgame11")}, challenges{store("CHALLENGESsss")}, mainStore{store("quorbixes")},
      library{content}, settings{std::move(appSettings)}, games{gameList}, makeScreen{screenFactory},
      screenLayer{add()}, overlayLayer{add()} {
    store("names").defaultGroup({{"customNames", StoreValue{StoreValue::List{}}}});
    store("language").defaultGroup({{"currentLang", 1}});

    platform.system.startAdverts(settings.advertKey);
    platform.system.loadAdvert([this](bool ready) { adReady = ready; });
    const Action countDown = [this] { adLimit = std::max(adLimit - 1, 0); };
    // Ticks after the last of these would leave it at 0, so the countdown ends there.
    every(1s, countDown, advertCountdown);
    goToState(State::Intro);
}

std::string AppShell::stateName() const {
    switch (state) {
    case State::Intro: return "intro";
    case State::Menu: return "menu";
    case State::HowTo: return "howto";
    case State::Game: return numbered("g", numberOf(gameMode));
    case State::Over: return "over";
    case State::Multi: return "multi";
    }
    return {};
}

void AppShell::goToState(State next) {
    if (std::exchange(isLeaving, true)) return;
    stage().defer([this, next] {
        // Lowered before enter runs, so that a new screen may ask for another state while it is
        // being built; a raised flag would drop that request.
        isLeaving = false;
        enter(next);
    });
}

void AppShell::enter(State next) {
    // Challenges and turns of pass-and-play never reach the screen that records a round.
    if (next == State::Over && challenge) next = State::Menu;
    // With both set, the challenge has already turned Over into Menu, and this test no longer
    // applies. The checks below see the changed state, so the menu's resets run too.
    if (next == State::Over && multiplayer) next = State::Multi;

    if (next == State::Menu) {
        relax = multiplayer = soundComplete = false;
        score = 0;
        applyVolume();
    }
    if (next == State::Game) {
        score = 0;
        g86_finished = false;
    }

    state = next;
    shownScreen.remove();
    shownScreen = next == State::Game ? screenLayer.add<GameScreen>(*this) : makeScreen(screenLayer, *this, next);
}

bool AppShell::isPlayable(Game game) const { return games.clips.contains(game); }

void AppShell::startGame(Game game) {
    // goToState would drop the request while leaving, but a changed gameMode would stay behind, so
    // the check comes first.
    if (isLeaving) return;
    gameMode = menuEntryOf(game).game;
    goToState(State::HowTo);
}

void AppShell::playFromSaved(Game game) {
    if (isLeaving || !isPlayable(game)) return;
    gameMode = game;
    goToState(State::Game);
}

void AppShell::startChallenge(const Challenge& goal) {
    // Repeats playFromSaved's checks: a challenge set for a round that never starts would send the
    // next game-over to the menu.
    if (isLeaving || !isPlayable(goal.game)) return;
    challenge = ChallengeRun{goal};
    playFromSaved(goal.game);
}

void AppShell::abandonRound() {
    overlayLayer.removeChildren();
    challenge.reset();
    goToState(State::Menu);
}

bool AppShell::saveGame(Score points, Game game) {
    // Recorded first, so that the best score shown below already counts these points.
    const bool isNewBest = mainStore.record(points, game);
    if (leader) {
        leader->showBest(mainStore.best(game), isNewBest);
        if (isNewBest) stopAllSounds();
    }
    return isNewBest;
}

void AppShell::playSound(Sound sound, double volume, int loops, Millis start) {
    if (!mainStore.isMuted()) platform.audio.play(sound, volume, loops, start);
}

void AppShell::mute() {
    mainStore.values.set("mute", mainStore.isMuted() ? 0 : 1);
    applyVolume();
}

// Sound turned on again in the background stays silent until the focus returns.
void AppShell::applyVolume() { platform.audio.setGlobalVolume(hasFocus && !mainStore.isMuted() ? 1 : 0); }

void AppShell::share(const std::string& title, const std::string& text) {
    const System::Shared outcome = platform.system.share(title, text);
    if (outcome == System::Shared::Clipboard) showNotice(*this, "Copied to the clipboard");
    if (outcome == System::Shared::Failed) showNotice(*this, "This could not be shared");
}

void AppShell::openLink(const std::string& url) {
    if (url.empty()) return showNotice(*this, "This link is not set");
    if (!platform.system.openLink(url)) showNotice(*this, "This link could not be opened");
}

void AppShell::focusChanged(bool gained) {
    hasFocus = gained;
    applyVolume();
    // The system may end an app in the background without notice, so progress is written now.
    if (!gained) stores.writeAll();
}

void AppShell::exitApp() {
    stopAllSounds();
    stores.writeAll();
    platform.system.exit();
}

} // namespace quorbix
