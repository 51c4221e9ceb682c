/*
 * Schedules the whole animation on timers from the constructor, then moves on to the menu after
 * 1825 ms without waiting for a press.
 */
#include "shell/screens/intro_screen.hpp"

#include "shell/app_shell.hpp"
#include "ui/button.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/tile.hpp"

namespace quorbix {

namespace {
constexpr std::string_view appName = "QUORBIX";
constexpr Millis length = 1825ms;
constexpr Millis betweenTiles = 90ms;
} // namespace

IntroScreen::IntroScreen(Node& parent, AppShell& appShell) : Screen{parent, "intro", appShell} {
    addBackdrop(*this, theme::shell);

    const std::vector<Rect> places = centredRow(appName.size(), {52, 58}, band(290, 58), 0);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Color color = theme::tileColors[i % theme::tileColors.size()];
        // Each tile starts with its lower edge at y 0, just above the screen.
        auto& tile = add<Tile>("letter", places[i].moved({0, -places[i].bottom()}), std::string{appName[i]}, color);
        after(betweenTiles * i, [&tile, rest = places[i].y] { tile.tween({.y = rest}, 400ms, Ease::OutBack); });
    }
    // 7 * 90 + 300 = 930 ms, when the last tile, begun at 540, has just about landed.
    after(betweenTiles * appName.size() + 300ms, [this] {
        popIn(add<Button>("badge", band(368, 38).centred({130, 38}), buttons::badge.sized(20), "90+ in 1"));
    });
    after(length, [this] { shell.goToState(State::Menu); });
}

} // namespace quorbix
