// A picture of a game in mid-play, as the build took it. Where there is none, the game's menu picture stands in.
#pragma once

#include "shell/app_shell.hpp"

#include <filesystem>

namespace quorbix {

class Screenshot : public Node {
public:
    enum class Kind { Full, Thumbnail };

    static std::filesystem::path fileOf(const std::filesystem::path& assets, Game game, Kind kind);

    /// The box should have the stage's proportions. The node's look is "g" and the game's number.
    Screenshot(Node& parent, AppShell& shell, std::string name, Rect box, Game game, Kind kind);
};

} // namespace quorbix
