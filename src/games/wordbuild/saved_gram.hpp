// A round of WORD GRAM as it is put aside, and its keys in the saved-rounds store.
#pragma once

#include "games/wordbuild/block_columns.hpp"
#include "shell/game.hpp"
#include "shell/store.hpp"

namespace quorbix {

struct SavedGram {
    /// The letters of each column, from the bottom up.
    std::array<std::string, BlockColumns::count> columns;
    Score score = 0;
};

/// Gives the keys their first values if they are missing.
void prepareGame11(Store& savedGames);
/// Nothing if no round waits, or any piece of it is damaged.
std::optional<SavedGram> loadGame11(const Store& savedGames);
/// With `isFresh`, the menu tells of the save when it next shows.
void saveGame11(Store& savedGames, const SavedGram& round, bool isFresh);
void discardGame11(Store& savedGames);

} // namespace quorbix
