// A crush board of number tiles that stays full: a tile that is taken is replaced from the top.
#pragma once

#include "games/common/crush_board.hpp"
#include "games/numbers/number_tile.hpp"

namespace quorbix {

class NumberBoard : public CrushBoard {
public:
    /// `dress` gives each new tile its colour or its number.
    NumberBoard(Node& parent, GridLayout layout, const std::function<void(NumberTile&)>& dress);

    NumberTile& tileAt(Cell cell) { return static_cast<NumberTile&>(*block(cell).node); }
    /// Of all the tiles that have no colour.
    std::vector<int> numbers();

    /// The tiles above it fall in the model, and `refill` fills the gap.
    void take(NumberTile& tile);
    void refill();
};

} // namespace quorbix
