#include "games/arcade/jumpers/ledge.hpp"

namespace quorbix {

namespace {

constexpr Color grass{0x62C462};

void paintTurf(Painter& painter, Rect body) {
    painter.fillRect(body.topPart(13), {3, 5}, grass.darker(0.25));
    painter.fillRect(body.topPart(9), 3, grass);
}

void paintPillar(Painter& painter, Rect body) {
    constexpr Color stone{0x5B4560};
    painter.fillRect(body, {3, 0}, stone);
    painter.fillRect(body.rightPart(body.width * 0.28), {3, 0}, stone.darker(0.22));
    for (int course = 1; course * 34 + 6 < body.height; ++course) {
        const double left = body.width * (course % 2 == 0 ? 0.1 : 0.32);
        painter.fillRect({left, course * 34.0, body.width * 0.3, 6}, 3, stone.lighter(0.14));
    }
    paintTurf(painter, body);
}

void paintIsland(Painter& painter, Rect body) {
    constexpr Color soil{0x9A6440};
    const auto at = [&](double across, double down) { return Point{body.width * across, body.height * down}; };
    painter.fillPath(Path::polygon({at(0, 0.1), at(1, 0.1), at(0.9, 0.5), at(0.55, 1), at(0.3, 0.72), at(0.1, 0.52)}),
                     soil);
    painter.fillPath(Path::polygon({at(0.68, 0.1), at(1, 0.1), at(0.9, 0.5), at(0.55, 1)}), soil.darker(0.22));
    paintTurf(painter, body);
}

} // namespace

Ledge::Ledge(Node& parent, std::string name, Kind kind, Rect body)
    : Node{parent, std::move(name), {body.centre().x, body.y, 0, 0}},
      maska{add<Drawing>("maska", body.moved(position() * -1), kind == Kind::Pillar ? paintPillar : paintIsland)} {}

} // namespace quorbix
