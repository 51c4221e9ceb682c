/*
 * Draws a letter tile whose suit decides its colour, its look and a small shape in the corner. The
 * setters store a value and then call showFace for letter and points, or showColor for everything
 * that hangs on the suit and the highlight, so the tile is redrawn from its fields each time.
 */
#include "games/wordbuild/word_tile.hpp"

#include "games/common/letters.hpp"

namespace quorbix {

namespace {

struct SuitLook {
    std::string_view name;
    Color color;
};

// The order is that of TileSuit, whose number serves as the index: Blue is 3 and finds the fourth
// entry. A new suit needs its entry at the same place.
constexpr auto suitLooks = std::to_array<SuitLook>({
    {"plain", theme::tile},
    {"yellow", theme::yellowTile},
    {"green", theme::greenTile},
    {"blue", theme::blueTile},
    {"pink", theme::pinkTile},
    {"white", theme::tile},
});

constexpr Rect shapeBox{5.5, 5.5, 9, 9};
constexpr double darkShade = 0.62;

const SuitLook& lookOf(TileSuit suit) { return suitLooks.at(static_cast<std::size_t>(suit)); }

// Pink and White share the diamond of the default case. The star is drawn half a unit larger on
// each side than the others.
Path shapeOf(TileSuit suit, Rect box) {
    const Point middle = box.centre();
    switch (suit) {
    case TileSuit::None: return {};
    case TileSuit::Yellow: return Path::star(box.inset(-0.5));
    case TileSuit::Green: return Path::polygon({{middle.x, box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}});
    case TileSuit::Blue: return Path::ellipse(box);
    default:
        return Path::polygon({{middle.x, box.y}, {box.right(), middle.y}, {middle.x, box.bottom()}, {box.x, middle.y}});
    }
}

} // namespace

Color colorOf(TileSuit suit) { return lookOf(suit).color; }

// The bounds lean on the enum's numbers: 0 is None and 5 is White, and both stay out.
TileSuit randomSuit(Random& random) { return static_cast<TileSuit>(random.between(1, 4)); }

WordTile::WordTile(Node& parent, std::string name, Rect box, char firstLetter, TileSuit firstSuit)
    : Tile{parent, std::move(name), box, {}}, shape{addShape()}, ownLetter{firstLetter}, ownSuit{firstSuit} {
    showFace();
    showColor();
}

Drawing& WordTile::addShape() {
    // The suit is read when the shape is painted, not when it is made, because shape is
    // initialised before ownSuit. Tile and shape swap shades: a highlighted tile is dark with a
    // bright shape.
    return add<Drawing>("suit", shapeBox, [this](Painter& painter, Rect room) {
        const Color color = colorOf(ownSuit);
        painter.fillPath(shapeOf(ownSuit, room.inset(0.5)), isHighlighted ? color : color.darker(darkShade));
    });
}

int WordTile::points() const { return getPoints(ownLetter); }

void WordTile::setLetter(char next) {
    ownLetter = next;
    showFace();
}

void WordTile::setSuit(TileSuit next) {
    ownSuit = next;
    showColor();
}

void WordTile::showPoints(bool shown) {
    showsPoints = shown;
    showFace();
}

void WordTile::setBlank(bool on) {
    isBlank = on;
    showFace();
}

void WordTile::setHighlight(bool on) {
    isHighlighted = on;
    showColor();
}

void WordTile::showFace() {
    setText(isBlank ? "" : std::string{ownLetter});
    // Blank wins over showsPoints but does not change it, so the points return when the tile is no
    // longer blank.
    setPoints(showsPoints && !isBlank ? std::optional{points()} : std::nullopt);
}

void WordTile::showColor() {
    // A look or colour set from outside lasts only until the next call of this method.
    setLook(std::string{lookOf(ownSuit).name});
    setColor(isHighlighted ? colorOf(ownSuit).darker(darkShade) : colorOf(ownSuit));
    CardStyle rimmed = cardStyle();
    rimmed.outline = isHighlighted ? theme::white : transparent;
    setCardStyle(rimmed);
    shape.setVisible(ownSuit != TileSuit::None);
    shape.repaint();
}

Node& addTakeBackCross(Tile& tile, Point centre, double side) {
    auto& disc =
        tile.add<Card>("mcX", Rect::around(centre, {side, side}), CardStyle::flat(theme::wrong, theme::pillCorner));
    disc.add<IconView>("icon", disc.bounds().inset(side / 8), Icon{"close"}, theme::white);
    disc.hide();
    return disc;
}

} // namespace quorbix
