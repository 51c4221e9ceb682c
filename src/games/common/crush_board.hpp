// A board on which a press takes a group of like tiles: the rest fall, and empty columns close to the left.
// The model changes at once and the picture follows, so a press on a moving tile acts on its new cell.
#pragma once

#include "games/common/tile_grid.hpp"
#include "stage/node.hpp"

namespace quorbix {

/// A tile's kind and its picture.
struct Block {
    /// The type of a tile that joins no group.
    static constexpr int noKind = 0;

    int type = noKind;
    Node* node = nullptr;
};

class CrushBoard : public Node {
public:
    struct Settings {
        GridLayout layout;
        Millis fallTime = 200ms;
        Millis slideTime = 200ms;
        bool timesArePerCell = false;
        /// Row 0 lies at the foot of the screen, so tiles rise.
        bool rises = false;
        /// New tiles start at this height of the parent's space, in plain view. Without it they queue up unseen.
        std::optional<double> entryY{};
    };

    /// Makes a tile as a child of the board, in the box given.
    using Dealer = std::function<Block(Node& board, Rect box)>;

    /// Fills every cell.
    CrushBoard(Node& parent, Settings boardSettings, Dealer dealer);

    void onTilePress(std::function<void(Cell)> handler) { pressed = std::move(handler); }
    /// Called when nothing moves any more after `moveBlocks`, and no column is left to close.
    void onSettled(Action handler) { settled = std::move(handler); }

    const TileGrid<Block>& blocks() const { return grid; }
    Block& block(Cell cell) { return *grid.at(cell); }
    std::optional<Cell> cellOf(const Node& tile) const;
    Rect restBox(Cell cell) const;

    /// The tiles of the cell's type that are joined to it, that cell first; the tile alone if it has no kind.
    std::vector<Cell> groupAt(Cell cell) const;
    bool hasGroupOf(std::size_t size) const;

    /// Takes the tiles off the board and lets those above them fall, in the model.
    void removeBlocks(const std::vector<Cell>& cells);
    /// Fills up to `count` empty cells: the rightmost column first, from its lowest empty cell.
    void addNewBlocks(int count);
    /// Sets every tile moving to its cell: up or down first, then sideways.
    void moveBlocks();

private:
    void addBlock(Cell cell, Rect box);
    /// How long the move will take; 0 for a tile at rest.
    Millis startMove(Node& tile, Point rest);

    Settings settings;
    Dealer deal;
    TileGrid<Block> grid;
    std::function<void(Cell)> pressed;
    Action settled;
    Timer nextPass;
};

} // namespace quorbix
