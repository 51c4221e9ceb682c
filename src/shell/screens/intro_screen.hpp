// The start-up animation: the app's name falls into place, tile by tile.
#pragma once

#include "shell/screen.hpp"

namespace quorbix {

class IntroScreen : public Screen {
public:
    IntroScreen(Node& parent, AppShell& appShell);
};

} // namespace quorbix
