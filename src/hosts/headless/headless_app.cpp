/*
 * Runs the app on a virtual clock, with recorders in place of sound, web and system. A Device
 * holds what survives a restart, such as stores, events, canvases and the date; its Process holds
 * the app and the services that end with it. Input goes through deliver, which runs one event and
 * then checks whether the app has asked to exit; after that, input is ignored until a restart.
 * Time moves only in wait. Input is also written to the transcript, if there is one, as driver
 * commands.
 */
#include "hosts/headless/headless_app.hpp"

#include "app/app.hpp"
#include "hosts/common/canvas.hpp"
#include "hosts/common/file_storage.hpp"
#include "hosts/common/http_web.hpp"
#include "hosts/common/memory_storage.hpp"
#include "hosts/common/settings_file.hpp"
#include "hosts/headless/parse_number.hpp"
#include "hosts/headless/recorders.hpp"
#include "localweb/local_web.hpp"

#include <ostream>
#include <thread>

namespace quorbix {
namespace {

// In the order of their enums.
constexpr std::array<std::string_view, 5> keyNames{"back", "menu", "search", "space", "backspace"};
constexpr std::array<std::string_view, 3> touchNames{"down", "move", "up"};

std::unique_ptr<Storage> makeStorage(const HeadlessApp::Options& options) {
    std::unique_ptr<Storage> storage = std::make_unique<MemoryStorage>();
    if (!options.dataFolder.empty()) storage = std::make_unique<FileStorage>(options.dataFolder);
    for (const auto& [name, data] : options.stores) storage->save(name, data);
    return storage;
}

Settings settingsOf(const HeadlessApp::Options& options) {
    Settings settings = options.settings;
    // Servers in the given settings are dropped; only options.server can name one.
    settings.server = settings.dailyServer = settings.promotionServer = "";
    if (!options.server.empty()) useServer(settings, options.server);
    return settings;
}

} // namespace

/// What outlasts a restart of the app, and the app.
struct HeadlessApp::Device {
    /// What ends with the app.
    struct Process {
        explicit Process(Device& device)
            : audio{device.events}, local{http, *device.storage, device.system, device.library},
              web{device.events, local}, app{{device.typesetter, audio, *device.storage, web, device.system},
                                             device.library,
                                             settingsOf(device.options),
                                             device.options.seed} {}

        // Declared in the order of need: local takes http, web takes local, and the app takes
        // audio and web. Members are destroyed in reverse, so the app goes while its services
        // still exist.
        RecordingAudio audio;
        HttpWeb http;
        LocalWeb local;
        RecordingWeb web;
        App app;
        bool hasExited = false;
    };

    // The options are copied, but the library is held by reference and must outlive this. The
    // process is built last, as it takes references to the other members.
    Device(const Library& assets, const Options& given)
        : library{assets}, options{given}, typesetter{library.folder() / "fonts"}, storage{makeStorage(options)},
          system{events, options.date}, process{std::make_unique<Process>(*this)} {}

    // Made on first use and kept, one for each scale. The key is the exact double, and map entries
    // do not move, so a reference stays good when other scales are added.
    Canvas& canvas(double scale) { return canvases.try_emplace(scale, typesetter, scale).first->second; }

    const Library& library;
    Options options;
    CairoTypesetter typesetter;
    std::map<double, Canvas> canvases;
    std::unique_ptr<Storage> storage;
    std::vector<Event> events;
    RecordingSystem system;
    std::unique_ptr<Process> process;
};

HeadlessApp::HeadlessApp(const Library& library, const Options& options)
    : device{std::make_unique<Device>(library, options)} {}

HeadlessApp::~HeadlessApp() = default;

// This and the next two return parts of the current process, so a reference from before a restart
// is no longer valid.
Application& HeadlessApp::application() const { return device->process->app; }
Stage& HeadlessApp::stage() const { return device->process->app.stage(); }
AppShell& HeadlessApp::shell() const { return device->process->app.shell(); }

void HeadlessApp::transcribe(const std::string& command) const {
    // Flushed at once, since the command may be the one that crashes.
    if (device->options.transcript != nullptr) *device->options.transcript << command << std::endl;
}

void HeadlessApp::deliver(const std::function<void()>& event) {
    if (device->process->hasExited) return;
    event();
    // The exit is taken after the event has returned, so quit is not called from inside the app's
    // own code.
    if (device->system.takeExit()) {
        application().quit();
        device->process->hasExited = true;
    }
}

void HeadlessApp::wait(Millis time) {
    transcribe(fmt::format("wait {}", time.count()));
    const Device::Process& process = *device->process;
    // The body runs at least once, so a wait of 0 still gives the app one frame of 0 ms. If
    // frameTime were 20 ms, 50 ms would pass as 20, 20 and 10.
    do {
        while (process.http.isBusy() && !process.hasExited) {
            // Real time passes here but the app gets 0 ms, so a slow server does not shift the
            // virtual clock.
            std::this_thread::sleep_for(1ms);
            deliver([this] { application().advance(0ms); });
        }
        const Millis step = std::min(time, frameTime);
        deliver([&] { application().advance(step); });
        device->system.letPass(step);
        time -= step;
    } while (time > 0ms);
}

void HeadlessApp::touch(TouchPhase phase, Point at) {
    transcribe(fmt::format("{} {} {}", touchNames.at(static_cast<std::size_t>(phase)), at.x, at.y));
    deliver([&] { application().touch(phase, at); });
}

void HeadlessApp::tap(Point at) {
    // Calling touch twice instead would write two commands for one tap.
    transcribe(fmt::format("tap {} {}", at.x, at.y));
    deliver([&] { application().touch(TouchPhase::Press, at); });
    deliver([&] { application().touch(TouchPhase::Release, at); });
}

void HeadlessApp::wheel(Point at, double units) {
    transcribe(fmt::format("wheel {} {} {}", units, at.x, at.y));
    deliver([&] { application().wheel(at, units); });
}

void HeadlessApp::key(Key key) {
    transcribe(fmt::format("key {}", keyNames.at(static_cast<std::size_t>(key))));
    deliver([&] { application().key(key); });
}

void HeadlessApp::type(std::string_view text) {
    transcribe(fmt::format("type {}", text));
    deliver([&] { application().type(text); });
}

void HeadlessApp::focus(bool gained) {
    transcribe(gained ? "focus on" : "focus off");
    deliver([&] { application().focus(gained); });
}

std::vector<Game> HeadlessApp::playableGames() const {
    std::vector<Game> games;
    for (const GameEntry& entry : catalogue()) {
        if (shell().isPlayable(entry.game)) games.push_back(entry.game);
    }
    return games;
}

void HeadlessApp::requirePlayable(Game game) const {
    if (!shell().isPlayable(game)) throw std::runtime_error{fmt::format("game {} cannot be played", numberOf(game))};
}

// The round is abandoned in an event of its own; if the app exits there, the action is not run.
void HeadlessApp::fromMenu(const std::function<void()>& action) {
    deliver([this] { stage().handle([this] { shell().abandonRound(); }); });
    deliver([&] { stage().handle(action); });
}

void HeadlessApp::openMenu() {
    transcribe("menu");
    fromMenu([] {});
}

void HeadlessApp::openGame(Game game) {
    // Checked before transcribing, so a refused game leaves no command behind.
    requirePlayable(game);
    transcribe(fmt::format("open {}", numberOf(game)));
    fromMenu([&] { shell().playFromSaved(game); });
}

void HeadlessApp::openHowTo(Game game) {
    // A menu entry may go by the number of a game that is none of its modes.
    requirePlayable(menuEntryOf(game).firstMode().game);
    transcribe(fmt::format("howto {}", numberOf(game)));
    fromMenu([&] { shell().startGame(game); });
}

void HeadlessApp::restart(Ending ending) {
    transcribe(ending == Ending::Quit ? "restart" : "kill");
    // An app that has exited was told to quit already. A kill skips the call.
    if (ending == Ending::Quit && !device->process->hasExited) application().quit();
    // Emptied first: assigning the new process directly would start it while the old one still
    // held the same storage.
    device->process.reset();
    device->system.takeExit(); // the old one's, as it quit
    device->process = std::make_unique<Device::Process>(*device);
}

std::string HeadlessApp::state() const {
    return device->process->hasExited ? "exited" : std::string{shell().stateName()};
}

Millis HeadlessApp::now() const { return stage().now(); }

NodeView HeadlessApp::node(std::string_view name) const {
    const std::vector<NodeView> found = nodesNamed(stage(), name);
    if (!found.empty()) return found.back();

    std::set<std::string> names;
    for (const NodeView& shown : shownNodes(stage())) names.insert(shown.name);
    names.erase("");
    throw std::runtime_error{fmt::format("no \"{}\" is shown in {}, only: {}", name, state(), fmt::join(names, " "))};
}

StoreData HeadlessApp::store(const std::string& name) const { return shell().store(name).data(); }

std::vector<Event>& HeadlessApp::events() { return device->events; }

bool HeadlessApp::isLooping(Sound sound) const { return device->process->audio.isLooping(sound); }

std::chrono::duration<double, std::milli> HeadlessApp::paint(double scale) {
    // Fetched before the clock starts, so building a new canvas is not timed.
    Canvas& canvas = device->canvas(scale);
    const auto start = std::chrono::steady_clock::now();
    canvas.paint(application());
    return std::chrono::steady_clock::now() - start;
}

void HeadlessApp::paintDamage(double scale) {
    // The damage is taken from the app, not kept for each scale, so a canvas of another scale will
    // not get it later.
    const Rect damage = application().takeDamage();
    if (!damage.isEmpty()) device->canvas(scale).paint(application(), damage);
}

const Canvas& HeadlessApp::canvas(double scale) const { return device->canvas(scale); }

std::chrono::duration<double, std::milli> HeadlessApp::shot(const std::string& file, double scale) {
    const auto time = paint(scale);
    canvas(scale).writePng(file);
    return time;
}

Key parseKey(std::string_view name) {
    const auto* const found = std::ranges::find(keyNames, name);
    if (found == keyNames.end()) throw std::runtime_error{fmt::format("there is no key \"{}\"", name)};
    // The place in keyNames is the enum's value: "space" is at 3 and gives the Key of value 3.
    return static_cast<Key>(found - keyNames.begin());
}

Game parseGame(std::string_view number) {
    // A number in this range may still belong to no game.
    const std::optional<Game> game = gameByNumber(parseNumber(number, 0, 999));
    if (!game) throw std::runtime_error{fmt::format("there is no game {}", number)};
    return *game;
}

} // namespace quorbix
