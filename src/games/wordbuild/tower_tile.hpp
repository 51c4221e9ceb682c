// A tile of WORD TOWER, which is locked until the tile above it has gone.
#pragma once

#include "games/wordbuild/word_tile.hpp"
#include "ui/layout.hpp"

namespace quorbix {

/// Its name is "t_" with its row and column, and its look is "locked" until it opens.
class TowerTile : public WordTile {
public:
    TowerTile(Node& parent, Cell place, const GridLayout& grid);

    void open(char first, Action onTap);
    /// Falls back into place from the top row, with a new letter and colour.
    void renew(char next);

    /// How a tile looks in the word, and out of it.
    static void mark(WordTile& tile, bool isChosen);

    const Cell cell;
    Node& mcX;

private:
    double top;
    Node& lock;
};

} // namespace quorbix
