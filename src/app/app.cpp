/*
 * Passes the host's calls on to the stage and the shell. Touches, keys, text, time and painting go
 * straight to the stage, while a change of focus and quitting reach the shell inside a stage
 * event.
 */
#include "app/app.hpp"

#include "app/all_games.hpp"
#include "shell/screens/screens.hpp"

namespace quorbix {

// The shell is a node in the stage's tree and is held by reference, so ownStage has to stay
// declared before ownShell.
App::App(Platform platform, const Library& library, Settings settings, std::uint32_t seed)
    : ownStage{platform.typesetter, platform.web, seed}, ownShell{ownStage.root().add<AppShell>(
                                                             platform, library, std::move(settings), allGames(),
                                                             makeScreen)} {
    // Start-up is the first event: its end writes the stores and shows the intro.
    ownStage.handle([] {});
}

void App::touch(TouchPhase phase, Point at) { ownStage.touch(phase, at); }
void App::wheel(Point at, double units) { ownStage.wheel(at, units); }
void App::key(Key key) { ownStage.key(key); }
void App::type(std::string_view text) { ownStage.type(text); }

void App::focus(bool gained) {
    // A touch under way is dropped before the shell hears that the focus is gone.
    if (!gained) ownStage.cancelTouch();
    ownStage.handle([&] { ownShell.focusChanged(gained); });
}

void App::quit() {
    ownStage.handle([&] { ownShell.exitApp(); });
}

void App::advance(Millis by) { ownStage.advance(by); }
std::optional<Millis> App::idleTime() const { return ownStage.idleTime(); }
Rect App::takeDamage() { return ownStage.takeDamage(); }
void App::paint(Painter& painter, Rect area) { ownStage.paint(painter, area); }

} // namespace quorbix
