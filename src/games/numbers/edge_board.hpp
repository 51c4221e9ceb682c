// The board of ZIDO ZIZEV: seven by seven tiles, of which only those with a free side can be played.
#pragma once

#include "games/common/tile_grid.hpp"
#include "games/numbers/number_tile.hpp"

namespace quorbix {

/// The node "holder". A tile is named "t_" with its row and its column, both from 1.
class EdgeBoard : public Node {
public:
    /// Presses on a tile that is still fading in are not passed on.
    EdgeBoard(Node& parent, Rect box, const std::function<void(NumberTile&)>& onTile);

    /// Of the tiles that are fully shown.
    std::vector<int> playableNumbers() const;
    /// Takes the tiles off, and starts to fade in those that they enclosed.
    void take(const std::vector<NumberTile*>& tiles);
    /// Starts the fade, or starts it again, for each tile that has a free side and is not yet fully shown.
    void expose();

private:
    struct Standing {
        NumberTile* tile = nullptr;
        Node* cover = nullptr; ///< stands in for the tile while that is hidden
        bool isPlayable = false;
    };

    bool isEnclosed(Cell cell) const;

    TileGrid<Standing> grid;
};

} // namespace quorbix
