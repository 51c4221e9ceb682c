// The tray under a column of word cards. A found pair leaves its words in two hollows, tied by a cord.
#pragma once

#include "ui/shapes.hpp"

namespace quorbix {

class PairTray : public Card {
public:
    /// A card that has left: its box in the tray's parent, and its text.
    struct Place {
        Rect box;
        std::string text;
    };

    /// Each of the rows, which are given in the parent's space, gets an eyelet on either side.
    PairTray(Node& parent, Rect box, const std::vector<Rect>& rows);

    void tie(const Place& first, const Place& second);

private:
    Rect within(Rect outer) const { return outer.moved(position() * -1); }

    std::size_t tied = 0;
};

} // namespace quorbix
