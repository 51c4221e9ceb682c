/*
 * Paints cards, emoji and icons from stored values; the setters change these and ask for a
 * repaint. A pressed Card moves its face in paint and its children by an offset, so the two must
 * agree on the distance.
 */
#include "ui/shapes.hpp"

namespace quorbix {

Card::Card(Node& parent, std::string name, Rect box, CardStyle cardStyle)
    : Node{parent, std::move(name), box}, style{cardStyle} {}

void Card::setCardStyle(CardStyle next) {
    style = next;
    repaint();
}

// A card 40 high with an inset of 2 and a lip of 3 has a face 33 high.
Rect Card::face() const {
    const Rect body = bounds().inset(style.inset);
    return body.topPart(body.height - style.lip);
}

void Card::paint(Painter& painter) const {
    constexpr double outlineWidth = 2;
    // A lip of 3 lets the face sink by 2. Without a lip the face stays put, while the children
    // still move by 1.
    const Rect top = face().moved({0, std::min(sinking(), style.lip)});
    // Painted before the face, which then covers all but its lower edge.
    if (style.lip > 0) painter.fillRect(face().moved({0, style.lip}), style.corners, style.lipColor);
    if (style.fill != Fill{}) painter.fillRect(top, style.corners, style.fill);
    if (isDown) painter.fillRect(top, style.corners, theme::ink.faded(0.1));
    if (style.outline.alpha > 0) {
        // Half the line's width inward, so that the stroke stays within the face.
        painter.strokeRect(top.inset(outlineWidth / 2), style.corners, style.outline, outlineWidth);
    }
}

void Card::pressedChanged(bool down) {
    // Without a touch handler a press leaves the card as it is.
    isDown = down && hasTouchHandler();
    for (const auto& child : children()) child->setOffset({0, sinking()});
    repaint();
}

Picture::Picture(Node& parent, std::string name, Rect box, std::string_view first)
    : Node{parent, std::move(name), box} {
    setEmoji(first);
}

void Picture::setEmoji(std::string_view next) {
    emoji = next;
    setLook(emoji);
    repaint();
}

IconView::IconView(Node& parent, std::string name, Rect box, Icon icon, Color iconColor)
    : Node{parent, std::move(name), box}, color{iconColor} {
    setIcon(icon);
}

void IconView::setIcon(Icon icon) {
    iconName = icon.name;
    setLook(iconName);
    repaint();
}

void IconView::setColor(Color next) {
    color = next;
    repaint();
}

void IconView::paint(Painter& painter) const {
    if (!iconName.empty()) painter.drawIcon({iconName}, bounds(), color);
}

Card& addBackdrop(Node& parent, Fill fill) {
    return parent.add<Card>("backdrop", parent.bounds(), CardStyle::flat(fill, 0));
}

Card& addHeader(Node& parent, Fill fill, double height) {
    // Added before the header, so that the header lies on top.
    addBackdrop(parent, theme::paper);
    return parent.add<Card>("header", parent.bounds().topPart(height), CardStyle::flat(fill, {0, 24}));
}

} // namespace quorbix
