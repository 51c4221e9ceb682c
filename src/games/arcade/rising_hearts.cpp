/*
 * Plays the loss of a life as a loose heart that flies off, while the row itself keeps the count.
 */
#include "games/arcade/rising_hearts.hpp"

#include "ui/text.hpp"

namespace quorbix {

RisingHearts::RisingHearts(Node& parent, std::string_view stem, Flight lostHeart)
    : LivesRow{parent, heartCount}, flight{lostHeart} {
    for (int i = 0; i < heartCount; ++i) heart(i).setName(numbered(stem, i + 1));
}

bool RisingHearts::loseOne() {
    // Made before the count drops, because `lives() - 1` must still name the heart being lost; at
    // least one life must be left.
    auto& lost = add<IconView>("lost", heart(lives() - 1).box(), Icon{"favorite"}, theme::heart);
    // Turns a height on the stage into the row's own space: with the row at y 60, a top of -350
    // becomes -410.
    lost.tween({.y = flight.top - box().y}, flight.time, Ease::Linear, [&lost] { lost.remove(); });
    return decreaseLife();
}

} // namespace quorbix
