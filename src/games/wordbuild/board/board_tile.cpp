/*
 * Draws a board tile in its states: at rest, unlit or chosen. Each state goes through dress, which
 * sets colour, look and mark ink together and skips the work if the colour is unchanged. Whether a
 * tile has a mark is settled in the constructor, and showAtRest branches on that. The legend uses
 * the same table and the same paintMark, so its marks match those on the tiles.
 */
#include "games/wordbuild/board/board_tile.hpp"

#include "games/common/letters.hpp"
#include "ui/button.hpp"

namespace quorbix {

namespace {

struct MarkLook {
    std::string_view name;
    std::string_view caption;
    Color color;
};

/// In the order of `letterMarks`.
constexpr auto markLooks = std::to_array<MarkLook>({
    {"neighbour", "NEXT TO IT", theme::yellowTile},
    {"straight", "STRAIGHT", theme::blueTile},
    {"diagonal", "DIAGONAL", theme::greenTile},
    {"knight", "KNIGHT", theme::pinkTile},
});

// The reach is used as an index, so the table must keep the order of the enum. Anywhere has no
// entry, and a tile that bears a mark needs one of the four reaches listed.
const MarkLook& lookOf(LetterReach reach) { return markLooks.at(static_cast<std::size_t>(reach)); }

void paintMark(Painter& painter, Rect room, LetterReach reach, Color ink) {
    const double pen = room.width / 6;
    // Maps -1 to 1 onto the room less one pen width at each side. In a room 16 wide the pen is
    // 2.67 and the scale 5.33, so the arrow tip at 1.4 lies 7.47 from the centre, still inside the
    // 8 available.
    const auto at = [room, pen](double x, double y) { return room.centre() + Point{x, y} * (room.width / 2 - pen); };
    Path path;
    if (reach == LetterReach::Neighbour) {
        // The ring of cells around a dot; a round ring would read as a small O beside the letter.
        const Rect ring = room.inset(pen * 0.6);
        // The inset of 0.6 pen is a little over half the stroke, which keeps the outline within
        // the room.
        path = Path::polygon(
            {ring.origin(), {ring.right(), ring.y}, {ring.right(), ring.bottom()}, {ring.x, ring.bottom()}});
        painter.fillPath(Path::ellipse(Rect::around(ring.centre(), {pen * 1.4, pen * 1.4})), ink);
    } else if (reach == LetterReach::Straight) {
        path.moveTo(at(-1, 0)).lineTo(at(1, 0)).moveTo(at(0, -1)).lineTo(at(0, 1));
    } else if (reach == LetterReach::Diagonal) {
        path.moveTo(at(-0.9, -0.9)).lineTo(at(0.9, 0.9)).moveTo(at(-0.9, 0.9)).lineTo(at(0.9, -0.9));
    } else {
        path.moveTo(at(-0.7, 1)).lineTo(at(-0.7, -0.6)).lineTo(at(0.5, -0.6));
        painter.fillPath(Path::polygon({at(0.3, -1.4), at(1.4, -0.6), at(0.3, 0.2)}), ink);
    }
    painter.strokePath(path, ink, pen);
}

} // namespace

WordBoardTile::WordBoardTile(Node& parent, Rect box, const BoardLetter& piece, bool bearsMark)
    : Tile{parent, "tile", box, std::string{piece.letter}} {
    setPoints(getPoints(piece.letter));
    if (bearsMark) {
        children().front()->setOffset({1, 4}); // the letter makes way
        // The reach is copied and stays as built, while markInk is read at each repaint and so
        // follows the state of the tile.
        mark = add<Drawing>("mark", Rect{4, 4, 16, 16}, [this, reach = piece.reach](Painter& painter, Rect room) {
            paintMark(painter, room, reach, markInk);
        });
    }
    // Has to follow the creation of the mark, which decides the branch taken there.
    showAtRest(piece);
}

void WordBoardTile::showAtRest(const BoardLetter& piece) {
    // A marked tile returns here, so it never gets the "×2" tag.
    if (mark) return dress(lookOf(piece.reach).color, theme::ink, std::string{lookOf(piece.reach).name});
    dress(piece.isDouble ? theme::yellowTile : theme::tile, theme::ink, piece.isDouble ? "double" : "plain");
    // The tag stays on the tile once added, and this test keeps a return to rest from adding a
    // second.
    if (!piece.isDouble || doubleTag) return;
    doubleTag = add<Card>("double", Rect{1, 0, 21, 15}, CardStyle::flat(theme::ink, 7));
    doubleTag->add<Label>("factor", doubleTag->bounds(), "×2", TextStyle{theme::smallestText, theme::gold});
}

void WordBoardTile::showUnlit() {
    constexpr Color shade{0x6E300C};
    dress(shade, theme::paperLip, "unlit");
    setTextColor(theme::paperLip);
}

void WordBoardTile::showChosen(Color color, bool isLast) {
    dress(color, theme::white, "chosen");
    // The rim is set outside dress, because a tile can stop being the last of the word while its
    // colour stays the same.
    CardStyle rimmed = cardStyle();
    rimmed.outline = isLast ? theme::white : transparent;
    setCardStyle(rimmed);
}

void WordBoardTile::dress(Color color, Color markColor, std::string look) {
    // The new colour is stored and compared in one step. A state whose colour equals the current
    // one keeps the old look and ink too, so states of one tile need different colours to be told
    // apart. The transparent start lets the first real colour through.
    if (std::exchange(shownColor, color) == color) return;
    setColor(color);
    setLook(std::move(look));
    markInk = markColor;
    if (mark) mark->repaint();
}

void addMarkLegend(Node& parent, Rect box, Color textColor) {
    constexpr double side = 26;
    const std::vector<Rect> places = rowOf(letterMarks.size(), box, 2);
    for (const LetterReach reach : letterMarks) {
        // Places are picked by the value of the reach, as in the table of looks.
        const Rect place = places[static_cast<std::size_t>(reach)];
        auto& chip = parent.add<Card>("legend", place.topPart(side).centred({side, side}),
                                      CardStyle::flat(lookOf(reach).color, 7));
        chip.add<Drawing>("mark", chip.bounds().inset(3),
                          [reach](Painter& painter, Rect room) { paintMark(painter, room, reach, theme::ink); });
        parent.add<Label>("caption", place.bottomPart(place.height - side), std::string{lookOf(reach).caption},
                          TextStyle{13, textColor});
    }
}

} // namespace quorbix
