/*
 * Draws the tray with its empty hollows and later lays a found pair over two of them, joined by a
 * cord. Boxes come in the parent's space, and both the constructor and tie() move them into the
 * tray's own before drawing. The count of ties is the one thing that changes between calls, and it
 * settles the side and colour of the next cord.
 */
#include "games/quiz/pair_tray.hpp"

#include "ui/button.hpp"

namespace quorbix {

namespace {

constexpr Color felt{0xE4DAF6};
constexpr Color hollow{0xD5C8EF};
constexpr std::array cordColors{Color{0x1F7A45}, Color{0x2457B8}};
constexpr double cordWidth = 6;
/// From a card's side to the middle of its eyelet.
constexpr double eyeletReach = 19;
constexpr Size eyeletSize{16, 16};

// A row from x 30 to 330 has its eyelets centred at x 11 and 349, halfway down the row.
Point eyeletOf(Rect row, bool onLeft) {
    return {onLeft ? row.x - eyeletReach : row.right() + eyeletReach, row.centre().y};
}

} // namespace

PairTray::PairTray(Node& parent, Rect box, const std::vector<Rect>& rows)
    : Card{parent, "tray", box, CardStyle::flat(felt, 24)} {
    const CardStyle eyelet{.fill = theme::paper, .corners = theme::pillCorner, .outline = hollow.darker(0.15)};
    for (const Rect row : rows) {
        add<Card>("hollow", within(row), CardStyle::flat(hollow));
        for (const bool onLeft : {true, false}) {
            add<Card>("eyelet", Rect::around(eyeletOf(within(row), onLeft), eyeletSize), eyelet);
        }
    }
}

// Cords take the two sides in turn, so that they do not cross.
void PairTray::tie(const Place& first, const Place& second) {
    // The side is read before the count goes up on the next line. The first cord runs left in the
    // first colour, the second right in the second, the third left in the first again.
    const bool onLeft = tied % 2 == 0;
    const Color color = cordColors.at(tied++ % cordColors.size());
    const Rect from = within(first.box);
    const Rect to = within(second.box);

    const std::array way{from.centre(), eyeletOf(from, onLeft), eyeletOf(to, onLeft), to.centre()};
    // The path and colour are captured by value, so the drawing does not lean on locals that end
    // with this call.
    add<Drawing>("cord", bounds(), [way, color](Painter& painter, Rect) {
        painter.strokePath(Path::through(way), color, cordWidth);
        for (const Point knot : {way[1], way[2]}) {
            painter.fillRect(Rect::around(knot, eyeletSize).inset(-1), theme::pillCorner, color);
        }
    });
    const ButtonStyle spent{{.fill = felt, .outline = color}, color, 20};
    // The buttons are added after the cord, whose ends lie at the middles of the two boxes, so
    // that they cover those ends.
    add<Button>("found", from, spent, first.text, Icon{"check"});
    add<Button>("found", to, spent, second.text, Icon{"check"});
}

} // namespace quorbix
