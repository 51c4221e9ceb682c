// The outermost clip: it moves from screen to screen, and holds all that outlives one of them.
#pragma once

#include "content/library.hpp"
#include "platform/settings.hpp"
#include "shell/catalogue.hpp"
#include "shell/challenge_record.hpp"
#include "shell/main_store.hpp"
#include "shell/saved_rounds.hpp"
#include "shell/screen.hpp"

namespace quorbix {

struct GameList;

/// A challenge from its start until the panel that tells its outcome is closed.
struct ChallengeRun {
    Challenge goal;
    bool finished = false;
};

struct PlayerScore {
    std::string name;
    Score score = 0;
};

class AppShell : public Node {
    Platform platform;
    OpenStores stores;

public:
    /// Makes the screen of any state but a game's.
    using ScreenFactory = Screen& (*)(Node& parent, AppShell& shell, State state);

    AppShell(Node& parent, Platform host, const Library& content, Settings appSettings, const GameList& gameList,
             ScreenFactory screenFactory);

    // States

    State currentState() const { return state; }
    /// "menu", "g5" and so on.
    std::string stateName() const;
    /// Takes effect when the present event has been handled. Of several calls in one event, the first holds.
    void goToState(State next);
    Screen& screen() const { return *shownScreen; }

    bool isPlayable(Game game) const;
    /// Shows the how-to screen of the game's menu entry.
    void startGame(Game game);
    /// Starts a round at once.
    void playFromSaved(Game game);
    void finalStart() { playFromSaved(gameMode); }
    void startChallenge(const Challenge& goal);
    /// Closes whatever is open and goes to the menu, recording nothing.
    void abandonRound();

    // The round

    Game gameMode = Game::VizuViror;
    /// What the last round handed over.
    Score score = 0;
    bool relax = false;
    /// Set by a game so that its round ends with the success sound.
    bool soundComplete = false;
    /// Set by IRREGULAR VERBS so that its lost round ends in silence.
    bool g86_finished = false;
    /// The rounds that have reached the game-over screen since start-up.
    int gc = 0;

    std::optional<ChallengeRun> challenge;

    bool multiplayer = false;
    std::vector<PlayerScore> customScores;
    std::size_t currentPlayer = 0;

    /// The screenshot browser's page, or 0 while it is closed.
    int screensOpened = 0;

    /// Neither a challenge nor a turn of pass-and-play.
    bool isSoloRound() const { return !challenge && !multiplayer; }
    /// Adds to the total, keeps the best score and tells an open leaderboard panel. True for a new best.
    bool saveGame(Score points, Game game);

    // OpenStores and content

    Store& store(const std::string& name) { return stores.open(name); }
    SavedRounds savedGames;
    ChallengeRecord challenges;
    MainStore mainStore;

    const Library& library;
    const Settings settings;
    const GameList& games;

    /// Panels on this layer stay while the state under them changes.
    Node& overlay() const { return overlayLayer; }
    Ref<ScorePanel> leader;

    // The device

    void playSound(Sound sound, double volume = 1, int loops = 0, Millis start = 0ms);
    void stopAllSounds() { platform.audio.stopAll(); }
    /// Turns the sound off, or on again.
    void mute();

    Audio& audio() const { return platform.audio; }
    System& system() const { return platform.system; }
    /// These two show a notice where the player would otherwise see nothing happen.
    void share(const std::string& title, const std::string& text);
    void openLink(const std::string& url);

    void focusChanged(bool gained);
    void exitApp();

    static constexpr int advertCountdown = 8;
    /// Whole seconds left on the advert countdown from start-up. It falls to 0 and stays there, and gates nothing,
    /// since no advert is ever shown.
    int adLimit = advertCountdown;

private:
    void enter(State next);
    void applyVolume();

    ScreenFactory makeScreen;
    Node& screenLayer;
    Node& overlayLayer;
    Ref<Screen> shownScreen;
    State state = State::Intro;
    bool isLeaving = false;
    bool hasFocus = true;
    bool adReady = false;
};

} // namespace quorbix
