// Ends a turn of pass-and-play: notes its score, then calls the next player or shows the results.
#pragma once

#include "shell/screen.hpp"

namespace quorbix {

class MultiScreen : public Screen {
public:
    MultiScreen(Node& parent, AppShell& appShell);
};

} // namespace quorbix
