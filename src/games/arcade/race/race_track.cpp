/*
 * Paints a road without end and the car on it. `RaceTrack::scrollTo` stores the shift since the
 * start, and the painters derive stripes, ripples and sights from it by wrapping, so nothing has
 * to be created or dropped along the way. The car is moved by its owner; `holds` compares it with
 * the road's present box, so the track must be scrolled before it is asked.
 */
#include "games/arcade/race/race_track.hpp"

#include "games/arcade/scenery.hpp"

namespace quorbix {

namespace {

constexpr double repeatHeight = 666;
constexpr double stripePeriod = repeatHeight / 9;
constexpr double kerbWidth = 9;
constexpr double chequerSide = 8;
constexpr Size carSize{64, 36};

struct Sight {
    std::string_view emoji;
    Point place;
};

constexpr auto sights = std::to_array<Sight>({
    {"🏝️", {32, 150}},
    {"⛵", {368, 260}},
    {"🐬", {34, 440}},
    {"🏝️", {370, 610}},
});

void paintRoad(Painter& painter, Rect road, double scrolled) {
    painter.fillRect(road, 0, theme::white);
    painter.fillRect(road.inset(kerbWidth, 0), 0, Color{0x434A58});
    // Starts up to one period above the road, so that a stripe entering at the top is there in
    // part. At a scroll of 100 and a period of 666 / 9 = 74, the first y is -48; that stripe ends
    // at -11 and is skipped, and the next begins at 26.
    for (double y = scenery::wrapped(scrolled, stripePeriod, -stripePeriod); y < road.height; y += stripePeriod) {
        const Rect stripe = Rect{0, y, road.width, stripePeriod / 2}.intersected(road);
        if (stripe.isEmpty()) continue;
        painter.fillRect(stripe.leftPart(kerbWidth), 0, theme::wrong);
        painter.fillRect(stripe.rightPart(kerbWidth), 0, theme::wrong);
        painter.fillRect(stripe.centred({4, stripe.height}), 0, Color{0x9AA1AD});
    }
}

// The painter keeps a reference to `scrolled`, so a repaint sees the latest shift. The referenced
// point must therefore outlive the drawing.
Drawing& addRoad(Node& track, double width, const Point& scrolled) {
    const Rect place = track.bounds().centred({width, track.bounds().height});
    return track.add<Drawing>("bc", place,
                              [&scrolled](Painter& painter, Rect box) { paintRoad(painter, box, scrolled.y); });
}

void paintStartLine(Painter& painter, Rect line) {
    painter.fillRect(line, 0, theme::white);
    for (int col = 0; col * chequerSide < line.width; ++col) {
        // Even columns get their dark square in the upper row and odd ones in the lower; the white
        // beneath supplies the others.
        painter.fillRect({col * chequerSide, col % 2 * chequerSide, chequerSide, chequerSide}, 0, theme::ink);
    }
}

void paintBrakeLights(Painter& painter, Rect glow) {
    // The strip is 14 wide and 32 high, so this gives two square lamps, one at either end.
    for (const Rect lamp : {glow.topPart(glow.width), glow.bottomPart(glow.width)}) {
        painter.fillRect(lamp, theme::pillCorner, Color{0xFF3B30, 0.4});
        painter.fillRect(lamp.inset(3.5), theme::pillCorner, Color{0xFF5A4F});
    }
}

Node& addBrakeLights(Node& car) {
    return car.add<Drawing>("lights", Rect{-9, 2, 14, carSize.height - 4}, paintBrakeLights);
}

} // namespace

// `scrolled` is declared before `road`, so it is already built when its reference is passed on.
RaceTrack::RaceTrack(Node& parent, double roadWidth, Color seaColor)
    : Node{parent, "track"}, sea{seaColor}, road{addRoad(*this, roadWidth, scrolled)},
      startMc{add<Drawing>("startMc", Rect{0, 0, roadWidth, 2 * chequerSide}, paintStartLine)} {
    scrollTo({});
}

void RaceTrack::scrollTo(Point shift) {
    scrolled = shift;
    // The road follows sideways only, as its stripes show the movement along it. The start line
    // takes the whole shift and so slides out of view.
    road.setCentre(bounds().centre() + Point{shift.x, 0});
    startMc.setCentre(Point{bounds().centre().x, startLineY} + shift);
    road.repaint();
    repaint();
}

void RaceTrack::paint(Painter& painter) const {
    painter.save();
    painter.clip(bounds(), {});
    painter.fillRect(bounds(), 0, sea);
    // The sea lies far below the road, so it passes more slowly.
    const Point drift = scrolled * 0.5;
    // The first y lies from -666 up to, but not including, 0, so the top is covered at once. A
    // drift of 700 gives -632, and the next copy follows at 34.
    for (double y = scenery::wrapped(drift.y, repeatHeight, -repeatHeight); y < bounds().height; y += repeatHeight) {
        scenery::paintRipples(painter, bounds().topPart(repeatHeight).moved({drift.x, y}), 26);
        for (const Sight& sight : sights) {
            painter.drawEmoji(sight.emoji, Rect::around(sight.place + Point{drift.x, y}, {48, 48}));
        }
    }
    // A strip 14 wide just outside the road's right edge.
    painter.fillRect(road.box().rightPart(14).moved({14, 0}), 0, theme::well);
    painter.restore();
}

RaceCar::RaceCar(Node& parent, Point centre)
    : Node{parent, "ball", Rect::around(centre, carSize)}, lights{addBrakeLights(*this)} {
    // The car is drawn with its nose to the right, so a quarter turn back points it up the road.
    setRotation(-90);
}

void RaceCar::paint(Painter& painter) const {
    constexpr Color tyre{0x14181F};
    painter.fillRect({8, 0, 14, 36}, 3, tyre);
    painter.fillRect({42, 1, 12, 34}, 3, tyre);
    painter.fillRect({2, 4, 62, 28}, 11, theme::action);
    painter.fillRect({4, 15, 59, 6}, 0, theme::wrong);
    painter.fillRect({18, 7, 28, 22}, 7, Color{0x1F3B5C});
    painter.fillRect({22, 8, 14, 20}, 4, theme::action.lighter(0.3));
    painter.fillRect({0, 2, 6, 32}, 2, theme::actionLip);
}

} // namespace quorbix
