// WORD SEARCH: one board on a theme in the chosen language, for points a word and a bonus for speed.
#pragma once

#include "shell/game_clip.hpp"

namespace quorbix {

class ThemeSearch final : public GameClip {
public:
    ThemeSearch(Node& parent, AppShell& appShell);
};

} // namespace quorbix
