// The desktop host: runs an app in a window until the player leaves.
#pragma once

#include "hosts/desktop/desktop_system.hpp"
#include "hosts/desktop/speaker.hpp"
#include "hosts/desktop/window.hpp"

union SDL_Event;

namespace quorbix {

class Desktop {
public:
    /// Opens the window. Throws std::runtime_error when there is no display.
    explicit Desktop(CairoTypesetter& typesetter) : window{typesetter} {}

    Audio& audio() { return speaker; }
    System& system() { return ownSystem; }

    /// Returns when the window is closed or the app asks to exit, after the app's `quit`.
    void run(Application& app);

private:
    using Deadline = std::optional<WallClock::time_point>;

    /// Shows what has changed, or tells when it will if the last frame was too recent.
    Deadline present(Application& app);
    void handle(Application& app, const SDL_Event& event);
    void handleWindow(Application& app, const SDL_Event& event);
    void press(Application& app, Point at);
    void move(Application& app, Point to);
    void release(Application& app);

    Window window;
    Speaker speaker;
    DesktopSystem ownSystem;

    std::optional<Point> finger; ///< where it is, while it is down
    Rect damage;
    WallClock::time_point nextPaint;
};

} // namespace quorbix
