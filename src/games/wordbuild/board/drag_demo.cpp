/*
 * Plays a short scene over and over, in which a finger moves across letter tiles and a line grows
 * behind it. play puts the finger on the first stop; arriveAt adds the point reached to drawn and
 * starts the move to the next stop, whose end calls arriveAt again. The line is painted from
 * drawn, which a timer empties before the next round.
 */
#include "games/wordbuild/board/drag_demo.hpp"

#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "ui/tile.hpp"

namespace quorbix {

namespace {

struct DemoCell {
    char letter;
    Cell cell;
    Color color = theme::tile;
};

/// "c1", "c2" and so on. The coloured ones spell PLANET.
constexpr auto demoCells = std::to_array<DemoCell>({
    {'P', {0, 0}, theme::blueTile},
    {'L', {1, 0}, theme::blueTile},
    {'A', {2, 0}, theme::blueTile},
    {'N', {2, 1}, theme::yellowTile},
    {'E', {3, 1}, theme::greenTile},
    {'R', {3, 0}},
    {'T', {4, 0}, theme::greenTile},
    {'O', {0, 1}},
    {'K', {1, 1}},
    {'D', {4, 1}},
});

struct Stop {
    Millis time;
    Cell cell;
};

/// The line is drawn on as the finger reaches each of these.
constexpr auto stops =
    std::to_array<Stop>({{0ms, {0, 0}}, {700ms, {2, 0}}, {1325ms, {2, 1}}, {1725ms, {3, 1}}, {2175ms, {4, 0}}});
// The last stop is reached at 2175 ms, so the full line stands for 500 ms and goes 25 ms before
// the loop restarts. It must be gone by then, because arriveAt adds to whatever drawn still holds.
constexpr Millis lineGoneAt = 2675ms;
constexpr Millis loopTime = 2700ms;
constexpr double lineWidth = 6;
constexpr double corner = 14;

class DragDemo final : public Card {
public:
    explicit DragDemo(Node& frame)
        : Card{frame, "demo", frame.bounds(), CardStyle::flat(theme::wordBuilding, corner)}, line{addLine()} {
        int number = 0;
        for (const DemoCell& each : demoCells) {
            add<Tile>(numbered("c", ++number), grid.box(each.cell).inset(4), std::string{each.letter}, each.color);
        }
        marker = add("m", Rect{});
        marker->add<Picture>("finger", Rect{-10, 2, 34, 34}, "👆");
        clipChildren(corner);
        play();
        every(loopTime, [this] { play(); });
    }

private:
    // Runs in the initializer list, before drawn is constructed. It may register a painter that
    // reads drawn later, but must not touch drawn itself.
    Drawing& addLine() {
        return add<Drawing>("line", bounds(), [this](Painter& painter, Rect) {
            if (drawn.size() > 1) painter.strokePath(Path::through(drawn), theme::white, lineWidth);
        });
    }

    void play() {
        // The round before left the finger on the last stop.
        marker->setPosition(grid.box(stops.front().cell).centre());
        arriveAt(0);
        after(lineGoneAt, [this] {
            drawn.clear();
            line.hide();
        });
    }

    void arriveAt(std::size_t stop) {
        drawn.push_back(marker->position());
        line.show();
        line.repaint();
        if (stop + 1 == stops.size()) return;
        const Stop& next = stops[stop + 1];
        // The move lasts as long as the two stop times lie apart: from 700 ms to 1325 ms it takes
        // 625 ms.
        marker->tween({.position = grid.box(next.cell).centre()}, next.time - stops[stop].time, Ease::InOut,
                      [this, stop] { arriveAt(stop + 1); });
    }

    GridLayout grid = GridLayout::squares(bounds().inset(6), 5, 2);
    Drawing& line;
    Ref<Node> marker;
    std::vector<Point> drawn;
};

} // namespace

void addDragDemo(Node& frame) { frame.add<DragDemo>(); }

} // namespace quorbix
