/*
 * Provides the short-lived answers to a move: a tag that flies between two points and a banner
 * that shows a message. Both are built hidden, show themselves when played and are used again for
 * the next message.
 */
#include "games/arcade/boards/board_effects.hpp"

#include "ui/effects.hpp"

namespace quorbix {

namespace {
constexpr double pointsSize = 20;
} // namespace

// The points fill a square and not a circle, so a corner lies further off than reach.
Point scatteredAround(Point centre, double reach, Random& chance) {
    return centre + Point{chance.real(-reach, reach), chance.real(-reach, reach)};
}

FlyingPoints::FlyingPoints(Node& parent, std::string name, std::string captionName, Color color)
    : Button{
          parent, std::move(name), Rect{0, 0, 60, 32},
          ButtonStyle{{.fill = color, .corners = theme::pillCorner, .outline = theme::white}, theme::ink, pointsSize},
          std::string{}} {
    nameCaption(std::move(captionName));
    hide();
}

void FlyingPoints::fly(std::string caption, Point from, Point to, Millis time) {
    const double width = textWidth(*this, caption, {pointsSize}) + 28;
    // Holds the tag inside its parent from side to side: 60 wide in a parent of 400, its centre
    // stays between 30 and 370. The tag must not be wider than the parent, as std::clamp needs its
    // bounds in order.
    const auto onStage = [&](Point at) {
        return Point{std::clamp(at.x, width / 2, parent()->bounds().width - width / 2), at.y};
    };
    setText(std::move(caption));
    setBox(Rect::around(onStage(from), {width, box().height}));
    show();
    pop(*this);
    tween({.centre = onStage(to)}, time, Ease::Linear, [this] { hide(); });
}

BoardBanner::BoardBanner(Node& parent, std::string name, Rect box) : Card{parent, std::move(name), box} { hide(); }

void BoardBanner::play(const Message& message, std::optional<Millis> time) {
    removeChildren();
    setLook(message.look);
    setCardStyle(CardStyle::raised(message.color));
    const Rect room = face().inset(12, 4);
    const bool hasDetail = !message.detail.empty();
    // The two parts overlap a little: in a room 50 high, the title has the top 31 and the detail
    // the bottom 25.
    add<Label>(message.titleName, hasDetail ? room.topPart(room.height * 0.62) : room, message.title, TextStyle{28});
    if (hasDetail) {
        add<Label>(message.detailName, room.bottomPart(room.height * 0.5), message.detail, TextStyle{17});
    }
    show();
    popIn(*this);
    // Without this, the timer of an earlier message would hide one that is meant to stay.
    hiding.stop();
    if (time) hiding = after(*time, [this] { hide(); });
}

} // namespace quorbix
