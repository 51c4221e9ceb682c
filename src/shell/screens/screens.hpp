// Makes the screen of each of the shell's states.
#pragma once

#include "shell/screen.hpp"

namespace quorbix {

Screen& makeScreen(Node& parent, AppShell& shell, State state);

} // namespace quorbix
