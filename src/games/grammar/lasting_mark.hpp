// A tick or a cross in a disc, which stays until it is removed. Its look is "right" or "wrong".
#pragma once

#include "ui/button.hpp"
#include "ui/effects.hpp"

namespace quorbix {

inline Node& addLastingMark(Node& parent, std::string name, Point centre, bool isRight) {
    const CardStyle disc{
        .fill = isRight ? theme::right : theme::wrong, .corners = theme::pillCorner, .outline = theme::white};
    auto& mark = parent.add<Button>(std::move(name), Rect::around(centre, {40, 40}), ButtonStyle{disc, theme::white},
                                    Icon{isRight ? "check" : "close"});
    mark.setLook(isRight ? "right" : "wrong");
    popIn(mark);
    return mark;
}

} // namespace quorbix
