/*
 * Drives a headless app for the tests: input goes in as touches and keys, and results are read
 * from the shown nodes, the stores and the queue of events. Each start and restart goes through
 * `sitOutIntro`, so a test begins on a settled menu with no sounds left over. The waiting methods
 * all rest on `waitUntil`, which moves the app's time on frame by frame. Reading events takes them
 * out of the queue, so what one call has told, the next does not repeat.
 */
#include "support/player.hpp"

#include "content/library.hpp"
#include "hosts/common/assets.hpp"
#include "shell/app_shell.hpp"

#include <fmt/format.h>

#include <ostream>

namespace quorbix {

const Library& testLibrary() {
    // Loaded on the first call and then shared by every player in the process.
    static const Library library{findAssets()};
    return library;
}

Challenge topChallenge(Game game) {
    std::optional<Challenge> top;
    for (const Row& row : testLibrary().table("shell/challenges")) {
        const Challenge challenge{std::stoi(row[0]), game, std::stoi(row[2]), std::stoi(row[3])};
        // Column 1 holds the game's number. The comparison is strict, so of equal targets the
        // earliest row wins: 200, 500, 500 gives the second row.
        if (std::stoi(row[1]) == numberOf(game) && (!top || challenge.target > top->target)) top = challenge;
    }
    if (!top) throw std::runtime_error{fmt::format("game {} has no built-in challenge", numberOf(game))};
    return *top;
}

Player::Player(const Options& options)
    : closesWelcome{!options.keepsWelcome}, app{testLibrary(),
                                                {.seed = options.seed,
                                                 .date = options.date,
                                                 .dataFolder = options.dataFolder,
                                                 .stores = options.stores,
                                                 .server = options.server,
                                                 .settings = options.settings,
                                                 .transcript = options.transcript}} {
    sitOutIntro();
}

Player::Player(Game game, const Options& options) : Player{options} {
    // The plain way in ends here with no time passed. The relaxed way goes through the how-to
    // screen and may take some frames to reach the game.
    if (!options.relax) {
        open(game);
        return;
    }
    openHowTo(game);
    tap("btnRelax");
    // Called only to empty the queue: the test's first `sounds()` then reaches back no further
    // than the tap on the start button.
    sounds();
    tap("btnStart");
    waitForState(fmt::format("g{}", numberOf(game)));
}

void Player::sitOutIntro() {
    waitForState("menu");
    sounds();
    // Comes after the sounds are dropped, so a sound made by closing the notice would still be
    // told.
    if (closesWelcome && shows("mcUpdate")) key(Key::Back);
}

void Player::restart() {
    app.restart(HeadlessApp::Ending::Quit);
    sitOutIntro();
}

void Player::killAndRestart() {
    app.restart(HeadlessApp::Ending::Kill);
    sitOutIntro();
}

Millis Player::waitUntil(const std::function<bool()>& condition, Millis limit) {
    Millis waited{};
    // The condition is tested before any frame passes, so one that already holds gives 0 ms. It is
    // also tested once more at the limit: were a frame 20 ms and the limit 50 ms, the tests would
    // come at 0, 20, 40 and 60 ms, and then it throws.
    for (; !condition(); waited += frameTime) {
        if (waited >= limit) {
            throw std::runtime_error{fmt::format("waited {} ms in vain; the state is {}", waited.count(), state())};
        }
        wait(frameTime);
    }
    return waited;
}

Millis Player::waitFor(std::string_view name, Millis limit) {
    return waitUntil([&] { return shows(name); }, limit);
}

Millis Player::waitForState(std::string_view name, Millis limit) {
    return waitUntil([&] { return state() == name; }, limit);
}

void Player::drag(const std::vector<Point>& points) {
    // Needs at least one point. With just one, the finger goes down and up on the same spot
    // without a move.
    down(points.front());
    for (const Point point : std::span{points}.subspan(1)) move(point);
    up(points.back());
}

bool Player::showsText(std::string_view part) const {
    // A button's text is joined from the nodes within it, so only nodes that own their text count.
    // Words that run across two labels are therefore not found.
    return std::ranges::any_of(
        nodes(), [part](const NodeView& node) { return node.ownsText && node.text.find(part) != std::string::npos; });
}

std::vector<NodeView> Player::nodesStarting(std::string_view prefix) const {
    // The namespace must be spelt out, since the member of the same name hides the free function.
    return quorbix::nodesStarting(stage(), prefix);
}

std::vector<NodeView> Player::nodesUnder(std::string_view name) const { return quorbix::nodesUnder(stage(), name); }

std::vector<std::string> Player::cutTexts() const {
    std::vector<std::string> cut;
    for (const NodeView& node : nodes()) {
        if (node.cut) cut.push_back(node.path + ": " + node.text);
    }
    return cut;
}

std::int64_t Player::score() const { return shell().score; }

std::optional<std::int64_t> Player::storedNumber(const std::string& store, std::string_view key) const {
    const StoreData data = app.store(store);
    const auto found = data.find(key);
    // A value of another kind gives a null pointer here, and is treated like a missing key.
    if (found == data.end() || found->second.number() == nullptr) return std::nullopt;
    return *found->second.number();
}

std::optional<std::string> Player::storedText(const std::string& store, std::string_view key) const {
    const StoreData data = app.store(store);
    const auto found = data.find(key);
    if (found == data.end() || found->second.text() == nullptr) return std::nullopt;
    return *found->second.text();
}

template <class Kind> std::vector<Kind> Player::events() {
    std::vector<Kind> taken;
    for (const Event& event : app.events()) {
        if (const auto* wanted = std::get_if<Kind>(&event)) taken.push_back(*wanted);
    }
    // Only the kind that was asked for leaves the queue; the others wait for their own call, in
    // their old order.
    std::erase_if(app.events(), [](const Event& event) { return std::holds_alternative<Kind>(event); });
    return taken;
}

// The template's body is visible only here, so a test can ask for just the kinds listed; another
// kind needs its own line, or the test will not link.
template std::vector<SoundEvent> Player::events();
template std::vector<WebRequest> Player::events();
template std::vector<LinkEvent> Player::events();
template std::vector<ShareEvent> Player::events();
template std::vector<AdvertEvent> Player::events();

std::vector<WebRequest> Player::requests() {
    std::vector<WebRequest> sent = events<WebRequest>();
    // The challenge list's requests have left the queue by now, so a later `events<WebRequest>()`
    // will not find them either.
    std::erase_if(sent,
                  [](const WebRequest& request) { return request.url.find("/challenges.txt") != std::string::npos; });
    return sent;
}

std::vector<Sound> Player::sounds() {
    std::vector<Sound> played;
    // Draws on the same queue as `soundEvents()`: whichever is called first leaves nothing for the
    // other.
    for (const SoundEvent& event : soundEvents()) played.push_back(event.sound);
    return played;
}

std::vector<std::string> textsOf(const std::vector<NodeView>& nodes) {
    std::vector<std::string> texts;
    for (const NodeView& node : nodes) texts.push_back(node.text);
    return texts;
}

std::ostream& operator<<(std::ostream& out, Sound sound) { return out << soundName(sound); }

std::ostream& operator<<(std::ostream& out, const SoundEvent& event) {
    return out << event.sound << " at volume " << event.volume << " with " << event.loops << " loops";
}

std::ostream& operator<<(std::ostream& out, const NodeView& node) {
    return out << node.path << " \"" << node.text << "\" " << node.look << ' ' << node.box;
}

std::ostream& operator<<(std::ostream& out, Point point) { return out << '(' << point.x << ", " << point.y << ')'; }

std::ostream& operator<<(std::ostream& out, Rect box) {
    return out << box.width << " x " << box.height << " at " << box.origin();
}

} // namespace quorbix
