// The whole app, as a host drives it: a stage with the shell on it, given its screens and its games.
#pragma once

#include "content/library.hpp"
#include "platform/application.hpp"
#include "platform/settings.hpp"
#include "shell/app_shell.hpp"
#include "stage/stage.hpp"

namespace quorbix {

class App final : public Application {
public:
    /// Runs start-up and shows the intro. All that it is given must outlive it.
    App(Platform platform, const Library& library, Settings settings, std::uint32_t seed);

    void touch(TouchPhase phase, Point at) override;
    void wheel(Point at, double units) override;
    void key(Key key) override;
    void type(std::string_view text) override;
    void focus(bool gained) override;
    void quit() override;
    void advance(Millis by) override;
    std::optional<Millis> idleTime() const override;
    Rect takeDamage() override;
    void paint(Painter& painter, Rect area) override;

    Stage& stage() { return ownStage; }
    AppShell& shell() { return ownShell; }

private:
    Stage ownStage;
    AppShell& ownShell;
};

} // namespace quorbix
