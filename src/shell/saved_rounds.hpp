// The store "savedgame11", as far as the shell looks after it. Each game reads and writes its own round there.
#pragma once

#include "shell/game.hpp"
#include "shell/store.hpp"

namespace quorbix {

class SavedRounds {
public:
    explicit SavedRounds(Store& store);

    /// Whether a game has saved and left since this was last asked.
    bool takeFreshSave();
    /// A round that has reached its end is no longer offered.
    void discard(Game game, bool wasRelaxed);

    Store& values;
};

} // namespace quorbix
