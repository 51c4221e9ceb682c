/*
 * Draws the pieces of the tile boards with small painter functions and gathers them into constant
 * tables, one row per kind. A board takes a set from piece_sets and hands one row to addPieceFace,
 * whose drawing calls the row's paint function with the row itself, so one function serves several
 * colours and emblems. A kind is an index into its table, so the order of the rows matters to the
 * boards.
 */
#include "games/arcade/boards/piece_art.hpp"

#include "ui/shapes.hpp"

namespace quorbix {

namespace {

// Shares outside 0 to 1 give points outside the box, which heartOutline uses for its control
// points.
Point within(Rect box, double shareX, double shareY) {
    return {box.x + box.width * shareX, box.y + box.height * shareY};
}

Rect shrunk(Rect box, double share) { return box.inset(box.width * share); }

Path diamondOutline(Rect box) {
    return Path::polygon({within(box, 0.5, 0), within(box, 1, 0.5), within(box, 0.5, 1), within(box, 0, 0.5)});
}

Path squareOutline(Rect box) {
    const Rect square = shrunk(box, 0.11);
    return Path::polygon({square.origin(), within(square, 1, 0), within(square, 1, 1), within(square, 0, 1)});
}

Path starOutline(Rect box) { return Path::star(box, 5, 0.52); }

void addGleam(Painter& painter, Rect box, Point share) {
    const Rect spot = Rect::around(within(box, share.x, share.y), {box.width * 0.17, box.height * 0.12});
    painter.fillPath(Path::ellipse(spot), theme::white.faded(0.55));
}

/// A solid shape on a darker lip.
template <Path (*outline)(Rect), int marginPercent = 2>
void paintSolid(Painter& painter, Rect box, const PieceArt& art) {
    const Rect body = shrunk(box, marginPercent / 100.0);
    // The lip goes down and the body up by 2% of the height, so a darker edge shows below. In a
    // square box the default margin of 2% leaves just enough room for both shifts.
    const Point lip{0, box.height * 0.02};
    painter.fillPath(outline(body.moved(lip)), art.color.darker(0.3));
    painter.fillPath(outline(body.moved(lip * -1)), art.color);
    if (!art.emblem.empty()) painter.drawEmoji(art.emblem, shrunk(body, 0.22));
}

void paintHeart(Painter& painter, Rect box, const PieceArt& art) {
    paintSolid<heartOutline, 12>(painter, box, art);
    addGleam(painter, box, {0.3, 0.31});
}

constexpr auto paintDisc = paintSolid<Path::ellipse>;
constexpr auto paintSquare = paintSolid<squareOutline>;

void paintPicture(Painter& painter, Rect box, const PieceArt& art) {
    painter.fillRect(shrunk(box, 0.05), box.width * 0.2, art.color.faded(0.34));
    painter.drawEmoji(art.emblem, shrunk(box, 0.15));
}

void paintBubble(Painter& painter, Rect box, const PieceArt& art) {
    // The paler ellipse comes first, and the next one covers all but a ring of 0.085 - 0.05 = 3.5%
    // of the width. The emblem here is an icon name, not an emoji as in paintClearBubble.
    painter.fillPath(Path::ellipse(shrunk(box, 0.05)), art.color.lighter(0.45));
    painter.fillPath(Path::ellipse(shrunk(box, 0.085)), art.color);
    painter.drawIcon({art.emblem}, shrunk(box, 0.29), theme::white.faded(0.92));
    addGleam(painter, box, {0.33, 0.24});
}

void paintClearBubble(Painter& painter, Rect box, const PieceArt& art) {
    painter.fillPath(Path::ellipse(shrunk(box, 0.05)), art.color.faded(0.9));
    painter.drawEmoji(art.emblem, shrunk(box, 0.2));
}

/// Covers its whole cell, so that nothing behind it shows through.
template <Path (*outline)(Rect)> void paintCrystal(Painter& painter, Rect box, const PieceArt& art) {
    painter.fillRect(box, 0, art.color.darker(0.45));
    painter.fillRect(shrunk(box, 0.03).topPart(box.height * 0.88), box.width * 0.14, art.color);
    painter.fillPath(outline(shrunk(box, 0.28).moved({0, -1})), art.color.lighter(0.55));
}

constexpr Color lime{0xAEC611};
constexpr Color orange{0xFF8C00};
constexpr Color pink{0xE8538B};
constexpr Color teal{0x00C6C8};
constexpr auto plainHearts = std::to_array<PieceArt>({
    {"green", paintHeart, lime},
    {"orange", paintHeart, orange},
    {"pink", paintHeart, pink},
    {"blue", paintHeart, teal},
});
// The margins differ by shape. The square loses 10% a side here and squareOutline takes 11% of
// what is left, so its side is 0.8 * 0.78 = 0.624 of the cell. The colours keep the order of
// plainHearts, so a kind has the same colour in both sets.
constexpr auto shapedHearts = std::to_array<PieceArt>({
    {"square", paintSolid<squareOutline, 10>, lime},
    {"star", paintSolid<starOutline, 6>, orange},
    {"heart", paintHeart, pink},
    {"disc", paintSolid<Path::ellipse, 14>, teal},
});

constexpr Color leaf{0x009966};
constexpr Color clay{0xFF9966};
constexpr auto plainColonies =
    std::to_array<PieceArt>({{"green", paintDisc, leaf, "🍃"}, {"orange", paintDisc, clay, "🐜"}});
constexpr auto shapedColonies =
    std::to_array<PieceArt>({{"square", paintSquare, leaf, "🍃"}, {"disc", paintDisc, clay, "🐜"}});

constexpr Color red{0xF0505F};
constexpr Color blue{0x3FA2F7};
constexpr auto plainDots = std::to_array<PieceArt>({
    {"red", paintDisc, red},
    {"blue", paintDisc, blue},
    {"yellow", paintDisc, theme::action},
});
constexpr auto shapedDots = std::to_array<PieceArt>({
    {"disc", paintDisc, red},
    {"square", paintSquare, blue},
    {"diamond", paintSolid<diamondOutline>, theme::action},
});

constexpr auto junglePieces = std::to_array<PieceArt>({
    {"frog", paintPicture, Color{0x7ED957}, "🐸"},
    {"monkey", paintPicture, Color{0xC98B5A}, "🐵"},
    {"banana", paintPicture, Color{0xFFE14D}, "🍌"},
    {"flower", paintPicture, Color{0xFF6FA5}, "🌺"},
    {"elephant", paintPicture, Color{0x5AB8FF}, "🐘"},
});

constexpr auto winterPieces = std::to_array<PieceArt>({
    {"tree", paintPicture, Color{0x5FE08A}, "🎄"},
    {"gift", paintPicture, Color{0xFFD23C}, "🎁"},
    {"snowman", paintPicture, Color{0x8FD3FF}, "⛄"},
    {"santa", paintPicture, Color{0xFF5A6A}, "🎅"},
});

// The header's bonusBubble is an index into this table, so the bonus must stay at place 4, just as
// the gift must stay at place 1 of winterPieces.
constexpr auto bubblePieces = std::to_array<PieceArt>({
    {"red", paintBubble, red, "favorite"},
    {"green", paintBubble, Color{0x2FAE62}, "eco"},
    {"purple", paintBubble, Color{0x9760E8}, "nightlight"},
    {"orange", paintBubble, Color{0xF59A16}, "anchor"},
    {"bonus", paintClearBubble, Color{0xE6F8FF}, "💎"},
});

constexpr auto crystalPieces = std::to_array<PieceArt>({
    {"red", paintCrystal<diamondOutline>, Color{0xE0505A}},
    {"blue", paintCrystal<Path::ellipse>, Color{0x3588E0}},
    {"yellow", paintCrystal<squareOutline>, Color{0xF0B020}},
});

} // namespace

// The returned spans point into the constant arrays above, which last as long as the program.
PieceSet piece_sets::hearts(bool colorBlind) { return colorBlind ? shapedHearts : plainHearts; }
PieceSet piece_sets::colonies(bool colorBlind) { return colorBlind ? shapedColonies : plainColonies; }
PieceSet piece_sets::dots(bool colorBlind) { return colorBlind ? shapedDots : plainDots; }
PieceSet piece_sets::jungle() { return junglePieces; }
PieceSet piece_sets::crystals() { return crystalPieces; }
PieceSet piece_sets::winter() { return winterPieces; }
PieceSet piece_sets::bubbles() { return bubblePieces; }

Node& addPieceFace(Node& parent, std::string name, Rect box, const PieceArt& art) {
    // The drawing keeps a reference to the art, not a copy, so the art must outlive the node. Rows
    // of the tables above do.
    auto& face = parent.add<Drawing>(std::move(name), box,
                                     [&art](Painter& painter, Rect bounds) { art.paint(painter, bounds, art); });
    face.setLook(std::string{art.look});
    return face;
}

// The right half mirrors the left about x = 0.5. The upper control points lie above the box, at
// -0.06, but the curve itself rises no higher than about 0.05 of the height, so the heart stays
// inside.
Path heartOutline(Rect box) {
    const auto at = [box](double x, double y) { return within(box, x, y); };
    return Path{}
        .moveTo(at(0.5, 0.24))
        .curveTo(at(0.38, -0.06), at(0, 0.02), at(0, 0.36))
        .curveTo(at(0, 0.62), at(0.3, 0.8), at(0.5, 0.97))
        .curveTo(at(0.7, 0.8), at(1, 0.62), at(1, 0.36))
        .curveTo(at(1, 0.02), at(0.62, -0.06), at(0.5, 0.24))
        .close();
}

} // namespace quorbix
