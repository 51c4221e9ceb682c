// The real app without a window, on a virtual clock: what the driver, the tools and the tests play.
#pragma once

#include "hosts/headless/events.hpp"
#include "hosts/headless/node_view.hpp"
#include "platform/application.hpp"
#include "platform/settings.hpp"
#include "shell/catalogue.hpp"

#include <iosfwd>
#include <memory>

namespace quorbix {

class AppShell;
class Canvas;
class Library;
class Stage;

using StoresByName = std::map<std::string, StoreData>;

/// What makes no sense, such as a tap on a node that is not shown, throws std::runtime_error.
class HeadlessApp {
public:
    static constexpr Date defaultDate = std::chrono::year{2026} / 1 / 1;

    struct Options {
        std::uint32_t seed = 1;
        Date date = defaultDate;            ///< at 0 ms
        std::string dataFolder;             ///< with none, the stores are kept in memory
        StoresByName stores;                ///< saved before the app starts
        std::string server;                 ///< of every web service; with none, they are answered on the device
        Settings settings;                  ///< but for the servers
        std::ostream* transcript = nullptr; ///< takes the driver commands that would replay all input
    };

    enum class Ending { Quit, Kill };

    /// The app stands on its intro, at 0 ms.
    HeadlessApp(const Library& library, const Options& options);
    ~HeadlessApp();

    /// Passes frame by frame. Requests to a server are completed before each frame, so they take no time.
    void wait(Millis time);
    void touch(TouchPhase phase, Point at);
    void tap(Point at);
    void wheel(Point at, double units);
    void key(Key key);
    void type(std::string_view text);
    void focus(bool gained);

    std::vector<Game> playableGames() const;
    /// Each goes to the menu first, from wherever the app is.
    void openMenu();
    void openGame(Game game);
    void openHowTo(Game game);

    /// Ends the app and starts it again on the same stores, at 0 ms. The date runs on.
    void restart(Ending ending);

    /// The shell's state by name, or "exited".
    std::string state() const;
    Millis now() const;
    /// The topmost shown node of that name.
    NodeView node(std::string_view name) const;
    /// As the app holds it, flushed or not.
    StoreData store(const std::string& name) const;
    /// All that went out; the caller removes what it has seen.
    std::vector<Event>& events();
    bool isLooping(Sound sound) const;

    /// Paints the whole stage on the canvas of that scale, and tells how long it took.
    std::chrono::duration<double, std::milli> paint(double scale);
    /// Paints only what has changed, as a window does.
    void paintDamage(double scale);
    const Canvas& canvas(double scale) const;
    /// Paints, then writes the picture as a PNG.
    std::chrono::duration<double, std::milli> shot(const std::string& file, double scale);

    Application& application() const;
    Stage& stage() const;
    AppShell& shell() const;

private:
    struct Device;

    void transcribe(const std::string& command) const;
    /// Runs one event, unless the app has exited.
    void deliver(const std::function<void()>& event);
    void fromMenu(const std::function<void()>& action);
    void requirePlayable(Game game) const;

    std::unique_ptr<Device> device;
};

/// Read a key's name and a game's number as the driver takes them, or throw std::runtime_error.
Key parseKey(std::string_view name);
Game parseGame(std::string_view number);

} // namespace quorbix
