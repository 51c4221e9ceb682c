#include "games/arcade/rising_hearts.hpp"

#include "ui/text.hpp"

namespace quorbix {

RisingHearts::RisingHearts(Node& parent, std::string_view stem, Flight lostHeart)
    : LivesRow{parent, heartCount}, flight{lostHeart} {
    for (const auto& child : children()) {
        if (child->name() != numbered("l", places.size())) continue;
        places.push_back(child->box());
        child->setName(numbered(stem, places.size()));
    }
}

bool RisingHearts::loseOne() {
    auto& heart = add<IconView>("lost", places.at(lives() - 1), Icon{"favorite"}, theme::heart);
    heart.tween({.y = flight.top - box().y}, flight.time, Ease::Linear, [&heart] { heart.remove(); });
    return decreaseLife();
}

} // namespace quorbix
