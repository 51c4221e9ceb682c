// Plays the real app in a test as a person would: by touches and keys, and by reading the screen.
//
//     Player player{Game::EasterQuiz};
//     player.tap("option1");
//     player.wait(200ms);
//     EXPECT_EQ(player.text("tf_score"), "25");
//
// Time passes only in `wait` and its like. Wherever a node is asked for by name, the end of its path will do too
// ("mcHelp/btnStart"), and only shown nodes count. Asking for one that is not there throws, which fails the test
// with a list of those that are.
#pragma once

#include "hosts/headless/headless_app.hpp"
#include "shell/challenge_record.hpp"

namespace quorbix {

/// The tables and the dictionary that the app itself reads.
const Library& testLibrary();

/// The game's hardest built-in challenge: the one of its rows that asks for the most.
Challenge topChallenge(Game game);

/// `Player player{Game::WordMaster, {.seed = 7, .stores = {{"quorbixes", {{"mute", 1}}}}}};`
struct PlayerOptions {
    std::uint32_t seed = 1;
    bool relax = false;     ///< enters the game by its how-to screen, with the relax switch turned on
    StoresByName stores;    ///< what the device holds before the app starts
    std::string server;     ///< a LoopbackServer's url; with none, requests are answered on the device
    std::string dataFolder; ///< where the stores are kept as files; with none, they are kept in memory
    Date date = HeadlessApp::defaultDate;
    Settings settings;                  ///< links and keys; none is set unless it is given here
    bool keepsWelcome = false;          ///< leaves the notice of a first start open on the menu
    std::ostream* transcript = nullptr; ///< takes the driver commands that replay the test: try `&std::cout`
};

class Player {
public:
    using Options = PlayerOptions;

    /// Stands on the menu, once the intro has ended. On a first start the welcome covers it, until `openMenu()`.
    explicit Player(const Options& options = {});
    /// Has just entered the game, as from a favourite: no time has passed in it.
    explicit Player(Game game, const Options& options = {});

    // Getting about. The first three start from wherever the app is, and abandon a round.

    void openMenu() { app.openMenu(); }
    void open(Game game) { app.openGame(game); }
    void openHowTo(Game game) { app.openHowTo(game); }
    /// Closes the app and starts it again on the same stores, up to the menu.
    void restart();
    /// The same, but the app gets no chance to flush.
    void killAndRestart();

    // Time

    void wait(Millis time) { app.wait(time); }
    /// Waits frame by frame and tells how long it took. Throws if `limit` passes first.
    Millis waitUntil(const std::function<bool()>& condition, Millis limit = 10s);
    /// Until a node of that name shows.
    Millis waitFor(std::string_view name, Millis limit = 10s);
    Millis waitForState(std::string_view name, Millis limit = 10s);
    /// Since the app started.
    Millis now() const { return app.now(); }

    // Input, in stage units. A tap on a node is a real one on its centre: whatever covers the node takes it.

    void tap(std::string_view name) { tap(node(name)); }
    void tap(const NodeView& node) { tap(node.centre()); }
    void tap(Point at) { app.tap(at); }
    void down(Point at) { app.touch(TouchPhase::Press, at); }
    /// The finger goes down on the node's centre and stays there: lift it with `up` at the point given back.
    Point down(std::string_view name) {
        const Point at = node(name).centre();
        down(at);
        return at;
    }
    void move(Point to) { app.touch(TouchPhase::Move, to); }
    void up(Point at) { app.touch(TouchPhase::Release, at); }
    /// Down on the first point, a move straight to each of the others, and up on the last.
    void drag(const std::vector<Point>& points);
    void wheel(Point at, double units) { app.wheel(at, units); }
    void key(Key key) { app.key(key); }
    void type(std::string_view text) { app.type(text); }
    void focus(bool gained) { app.focus(gained); }

    // The screen. Lists are in drawing order, and what they hold does not follow later changes.

    /// "intro", "menu", "howto", "g76", "over" and so on, or "exited".
    std::string state() const { return app.state(); }
    bool shows(std::string_view name) const { return !nodes(name).empty(); }
    /// Whether any shown text contains this one.
    bool showsText(std::string_view part) const;
    /// The topmost of that name.
    NodeView node(std::string_view name) const { return app.node(name); }
    /// That node's own text or, for a button or a tile, the texts within it joined by spaces.
    std::string text(std::string_view name) const { return node(name).text; }
    std::vector<NodeView> nodes() const { return shownNodes(app.stage()); }
    std::vector<NodeView> nodes(std::string_view name) const { return nodesNamed(app.stage(), name); }
    /// "tile" finds tile1 and tile2; "rack/tile" only those directly in the rack.
    std::vector<NodeView> nodesStarting(std::string_view prefix) const;
    /// All that lies within the nodes of that name, at any depth.
    std::vector<NodeView> nodesUnder(std::string_view name) const;
    /// "path: text" for each shown text that does not fit its box.
    std::vector<std::string> cutTexts() const;
    /// Writes the screen to a PNG, to look at while working on a test.
    void shot(const std::string& file, double scale = 1) { app.shot(file, scale); }

    // What the app keeps, flushed or not

    /// The score that the last round handed over to the shell.
    std::int64_t score() const;
    StoreData store(const std::string& name) const { return app.store(name); }
    /// Nothing if the key is missing, or holds another kind of value.
    std::optional<std::int64_t> storedNumber(const std::string& store, std::string_view key) const;
    std::optional<std::string> storedText(const std::string& store, std::string_view key) const;

    // What went out. Each event is told once; the sounds from before the game or the menu was reached are dropped.

    std::vector<Sound> sounds();
    /// The same, with volumes and loops.
    std::vector<SoundEvent> soundEvents() { return events<SoundEvent>(); }
    /// Without those for the challenge list, which every visit to the menu makes.
    std::vector<WebRequest> requests();
    /// Those of one kind of `Event`: `events<LinkEvent>()`.
    template <class Kind> std::vector<Kind> events();
    /// It was started with repeats, and has not been stopped.
    bool isLooping(Sound sound) const { return app.isLooping(sound); }

    // The insides, for tests of the shell itself. They need "shell/app_shell.hpp" and "stage/stage.hpp".

    AppShell& shell() const { return app.shell(); }
    Stage& stage() const { return app.stage(); }

private:
    void sitOutIntro();

    bool closesWelcome;
    HeadlessApp app;
};

/// The texts of the nodes, in their order.
std::vector<std::string> textsOf(const std::vector<NodeView>& nodes);

// How a failed expectation prints these.
std::ostream& operator<<(std::ostream& out, Sound sound);
std::ostream& operator<<(std::ostream& out, const SoundEvent& event);
std::ostream& operator<<(std::ostream& out, const NodeView& node);
std::ostream& operator<<(std::ostream& out, Point point);
std::ostream& operator<<(std::ostream& out, Rect box);

} // namespace quorbix
