/*
 * Adds the screen for a state to the parent and returns a reference to it.
 */
#include "shell/screens/screens.hpp"

#include "shell/screens/game_over_screen.hpp"
#include "shell/screens/how_to_screen.hpp"
#include "shell/screens/intro_screen.hpp"
#include "shell/screens/menu_screen.hpp"
#include "shell/screens/multi_screen.hpp"

namespace quorbix {

Screen& makeScreen(Node& parent, AppShell& shell, State state) {
    switch (state) {
    case State::Intro: return parent.add<IntroScreen>(shell);
    case State::HowTo: return parent.add<HowToScreen>(shell);
    case State::Over: return parent.add<GameOverScreen>(shell);
    case State::Multi: return parent.add<MultiScreen>(shell);
    // Takes any state not named above, so a new one shows the menu until it has a case.
    default: return parent.add<MenuScreen>(shell);
    }
}

} // namespace quorbix
