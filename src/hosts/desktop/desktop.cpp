/*
 * Drives an app from SDL's event queue. Each pass of the loop paints what is due, sleeps until
 * there is input or the nearest deadline, gives the app the time that has passed, then hands it
 * the queued input in stage units. The next frame, the quiet speaker and the app's own idle time
 * set the deadlines. A request to exit ends the loop, and the app's quit follows.
 */
#include "hosts/desktop/desktop.hpp"

#include <SDL.h>

#include <utility>

namespace quorbix {
namespace {

/// A mouse or a quick timer can change the picture far more often than a display can show it.
constexpr Millis paintInterval = 12ms;
constexpr double unitsPerWheelNotch = 60;

// Backspace is tested before the repeat check, so holding it keeps erasing, while a held Space
// counts once.
std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_BACKSPACE) return Key::Backspace;
    // A held Escape would otherwise back out of one screen after another.
    if (event.repeat) return std::nullopt;
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Key::Menu;
    case SDLK_AC_SEARCH: return Key::Search;
    case SDLK_SPACE: return Key::Space;
    default: return std::nullopt;
    }
}

/// Sleeps until there is input, which stays in the queue, or until the first of the deadlines.
void waitForInput(std::initializer_list<std::optional<WallClock::time_point>> deadlines) {
    constexpr Millis longest = 1h;
    Millis timeout = longest;
    for (const auto& deadline : deadlines) {
        // Each deadline can only shorten the timeout, and one already past makes it 0. Rounding up
        // matters: with 0.4 ms left, a timeout of 0 would spin until the deadline, where 1 ms
        // sleeps past it.
        if (deadline) timeout = std::clamp(std::chrono::ceil<Millis>(*deadline - WallClock::now()), 0ms, timeout);
    }
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
}

} // namespace

void Desktop::run(Application& app) {
    Pacer pacer{WallClock::now()};
    while (!ownSystem.isExiting()) {
        const Deadline paintDue = present(app);
        const std::optional<Millis> idle = app.idleTime();
        waitForInput({paintDue, speaker.closeIfQuiet(), idle ? Deadline{pacer.after(*idle)} : std::nullopt});

        // Time passes first, so that what an input starts is not aged by the sleep before it.
        app.advance(pacer.take(WallClock::now(), idle));
        // An exit asked for by one event leaves the rest of the queue undelivered.
        for (SDL_Event event; !ownSystem.isExiting() && SDL_PollEvent(&event);) handle(app, event);
    }
    app.quit();
}

Desktop::Deadline Desktop::present(Application& app) {
    // Damage gathers here while frames are held back, so a late frame shows all of it.
    damage = damage.united(app.takeDamage());
    if (damage.isEmpty() && !window.needsPaint()) return std::nullopt;
    const auto now = WallClock::now();
    if (now < nextPaint) return nextPaint;
    window.show(app, std::exchange(damage, {}));
    nextPaint = now + paintInterval;
    return std::nullopt;
}

void Desktop::handle(Application& app, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: ownSystem.exit(); break;
    case SDL_WINDOWEVENT: handleWindow(app, event); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) press(app, window.toStage(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: move(app, window.toStage(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) release(app);
        break;
    case SDL_MOUSEWHEEL:
        // SDL counts a notch away from the user as positive; here that gives -60 units.
        app.wheel(window.toStage(event.wheel.mouseX, event.wheel.mouseY), -event.wheel.preciseY * unitsPerWheelNotch);
        break;
    case SDL_KEYDOWN:
        if (const auto key = keyOf(event.key)) app.key(*key);
        break;
    case SDL_TEXTINPUT: app.type(event.text.text); break;
    default: break;
    }
}

void Desktop::handleWindow(Application& app, const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: window.invalidate(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: app.focus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        release(app);
        app.focus(false);
        break;
    default: break;
    }
}

void Desktop::press(Application& app, Point at) {
    // A press must begin on the stage, but a later move may leave it.
    if (finger || !stageBox.contains(at)) return;
    finger = at;
    app.touch(TouchPhase::Press, at);
}

void Desktop::move(Application& app, Point to) {
    if (!finger) return;
    finger = to;
    app.touch(TouchPhase::Move, to);
}

void Desktop::release(Application& app) {
    // Clearing the finger first means that a button-up after the focus was lost sends no second
    // release.
    if (const auto at = std::exchange(finger, std::nullopt)) app.touch(TouchPhase::Release, *at);
}

} // namespace quorbix
