/*
 * Puts number tiles on a crush board, where a tile without a colour counts as a number. Taking and
 * refilling are separate calls, so a caller can act in between.
 */
#include "games/numbers/number_board.hpp"

namespace quorbix {

namespace {

/// Below the top bar, where a new tile would take a press meant for the exit.
constexpr double entryY = top_bar::height;

CrushBoard::Dealer dealerOf(const std::function<void(NumberTile&)>& dress) {
    return [dress](Node& board, Rect box) {
        auto& tile = board.add<NumberTile>("tile", box);
        // Has to come before the Block, which takes its kind from the tile's colour.
        dress(tile);
        return Block{tile.color(), &tile};
    };
}

} // namespace

// dealerOf passes a tile's colour on as the block kind, so the two values for none have to agree.
static_assert(NumberTile::noColor == Block::noKind);

NumberBoard::NumberBoard(Node& parent, GridLayout layout, const std::function<void(NumberTile&)>& dress)
    : CrushBoard{parent, {.layout = layout, .entryY = entryY}, dealerOf(dress)} {}

std::vector<int> NumberBoard::numbers() {
    std::vector<int> found;
    for (const Cell cell : blocks().filledCells()) {
        if (tileAt(cell).color() == NumberTile::noColor) found.push_back(tileAt(cell).number());
    }
    return found;
}

// The tile must still be on the board, as its cell is needed to remove it.
void NumberBoard::take(NumberTile& tile) { removeBlocks({cellOf(tile).value()}); }

void NumberBoard::refill() {
    addNewBlocks(1);
    moveBlocks();
}

} // namespace quorbix
