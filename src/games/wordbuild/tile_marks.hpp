// One kind of mark that the tiles of a rack collect, with a gauge that tells how many bear it.
#pragma once

#include "games/common/letter_rack.hpp"
#include "ui/button.hpp"

namespace quorbix {

class TileMarks {
public:
    struct Look {
        std::string_view name; ///< of the mark's node on each tile
        Icon icon;
        Color color;
        double shareOfWidth; ///< where it stands along the top of a tile
        std::string_view caption;
        Rect gaugeBox;
    };

    /// The gauge stands on `parent`.
    TileMarks(Node& parent, LetterRack& rack, const Look& look);

    /// False if the tile bears the mark already.
    bool give(std::size_t tile);
    /// Takes the marks away if every tile has one, and tells so.
    bool collectIfComplete();

private:
    std::size_t count() const;
    void showCount();

    std::string_view caption;
    Button& gauge;
    std::vector<Node*> signs;
};

} // namespace quorbix
