// A round of WORD TOWER as it is put aside, and its keys in the saved-rounds store.
#pragma once

#include "games/wordbuild/word_tile.hpp"
#include "shell/game.hpp"
#include "shell/store.hpp"

namespace quorbix {

struct SavedTower {
    static constexpr int columnCount = 7;
    static constexpr int rowCount = 10;
    static constexpr int mostSkips = 3;

    /// Above the open tile all is gone, and below it all is locked.
    struct Column {
        int gone = 0;
        char letter = 'A'; ///< of the open tile, unless the whole column is gone
        TileSuit suit = TileSuit::Yellow;
    };

    std::array<Column, columnCount> columns;
    Score score = 0;
    int skips = mostSkips;
};

/// Nothing if no round waits, or any piece of it is damaged.
std::optional<SavedTower> loadWordTower(const Store& savedGames);
void saveWordTower(Store& savedGames, const SavedTower& tower);
void discardWordTower(Store& savedGames);

} // namespace quorbix
