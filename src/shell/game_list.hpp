// Which clip plays which game. Each family adds its own.
#pragma once

#include "shell/game.hpp"
#include "stage/node.hpp"

#include <map>

namespace quorbix {

class AppShell;
class GameClip;

struct GameList {
    /// The clip is made as `Clip(parent, shell, rules...)` for every round.
    template <class Clip, class... Rules> void add(Game game, Rules... rules) {
        clips[game] = [rules...](Node& parent, AppShell& shell) -> GameClip& {
            return parent.add<Clip>(shell, rules...);
        };
    }

    std::map<Game, std::function<GameClip&(Node& parent, AppShell& shell)>> clips;
    /// By menu entry, for the few how-to pages whose picture cannot be written as content: fills the frame given.
    std::map<Game, std::function<void(Node& frame)>> helpPictures;
};

} // namespace quorbix
