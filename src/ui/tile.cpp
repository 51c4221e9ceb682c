/*
 * Puts a text and optional points on a raised card. Colours, new points and a new size lead to
 * arrange, which works out both labels from the card's face.
 */
#include "ui/tile.hpp"

namespace quorbix {

namespace {

constexpr double rim = 2;

// Weighs the channels by how bright they look. The theme's right comes to about 0.39, so its text
// is white; blueTile, at about 0.77, keeps ink.
bool isDark(Color color) { return 0.3 * color.red() + 0.59 * color.green() + 0.11 * color.blue() < 0.55; }

// A box of 40 gets the full corner of 9, one of 24 only 6.
double cornerFor(Rect box) { return std::min(theme::tileCorner, std::min(box.width, box.height) / 4); }

} // namespace

Tile::Tile(Node& parent, std::string name, Rect box, std::string text, Color color)
    : Card{parent, std::move(name), box}, letter{add<Label>("tf_letter", Rect{}, std::move(text))} {
    setColor(color);
}

void Tile::setPoints(std::optional<int> points) {
    if (!points) return pointsLabel.remove();
    if (!pointsLabel) pointsLabel = add<Label>("tf_points", Rect{});
    pointsLabel->setNumber(*points);
    arrange();
}

void Tile::setColor(Color color) {
    setCardStyle(CardStyle::raised(color, cornerFor(box())).withInset(rim));
    setTextColor(isDark(color) ? theme::white : theme::ink);
}

void Tile::setTextColor(Color color) {
    textColor = color;
    arrange();
}

void Tile::arrange() {
    const Rect room = face();
    // A face of 40 by 40 gives a letter of 23; its points would be 9, but are raised to the
    // smallest size, 11.
    const double size = std::round(std::min(room.width * 0.7, room.height * 0.58));
    letter.setStyle({size, textColor});
    // With points in the corner, the letter makes a little way for them.
    letter.setBox(room.inset(1, 0).moved(pointsLabel ? Point{-1.5, -1.5} : Point{}));
    if (!pointsLabel) return;

    const double small = std::max(theme::smallestText, std::round(size * 0.4));
    pointsLabel->setStyle({small, textColor, Align::Right});
    pointsLabel->setBox(room.inset(3, 1).bottomPart(small + 1));
}

// Reads as its letter does, but looks like a card.
Description Tile::describe() const {
    Description description = letter.describe();
    description.look = Card::describe().look;
    return description;
}

Card& addSocket(Node& parent, Rect box, Color color) {
    return parent.add<Card>("socket", box, CardStyle::flat(color, cornerFor(box)).withInset(rim));
}

} // namespace quorbix
