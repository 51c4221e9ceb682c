#include "games/arcade/climb/climb_pieces.hpp"

#include "games/arcade/scenery.hpp"

namespace quorbix {

namespace {

struct RockLook {
    double width;
    Color cover;
};

// Grass gives way to moss, and moss to snow.
constexpr auto rockLooks = std::to_array<RockLook>({
    {150, Color{0x62C462}},
    {136, Color{0xA3C853}},
    {122, Color{0xE2B964}},
    {110, Color{0xCDE9F7}},
    {100, theme::white},
});
constexpr std::size_t firstSwayingLook = 2;
constexpr double rockHeight = 44;
constexpr double leastRise = 310;
constexpr double greatestRise = 360;
constexpr double swayReach = 50;
constexpr Millis swayTime = 1s;
constexpr Size prizeSize{52, 52};

} // namespace

ClimbRock::ClimbRock(Node& parent, std::string name, Point topLeft)
    : Node{parent, std::move(name), {topLeft.x, topLeft.y, rockLooks.front().width, rockHeight}} {}

void ClimbRock::placeAbove(const ClimbRock& highest) {
    stopSwaying();
    const double y = highest.position().y - random().real(leastRise, greatestRise);
    setPosition({std::max(random().real(gorgeLeft, gorgeRight) - box().width, gorgeLeft), y});
    if (random().chance(0.5) && look >= firstSwayingLook) return swayBy(swayReach);

    look = std::min(look + 1, rockLooks.size() - 1);
    setBox(box().leftPart(rockLooks.at(look).width));
}

void ClimbRock::swayBy(double reach) {
    tween({.x = position().x + reach}, swayTime, Ease::Linear, [this, reach] { swayBy(-reach); });
}

void ClimbRock::paint(Painter& painter) const {
    constexpr Color stone{0x6E6478};
    const auto at = [this](double across, double down) { return Point{box().width * across, rockHeight * down}; };
    painter.fillPath(
        Path::polygon({at(0, 0.1), at(1, 0.1), at(0.96, 0.66), at(0.78, 1), at(0.5, 0.88), at(0.24, 1), at(0.04, 0.7)}),
        stone);
    painter.fillPath(Path::polygon({at(0.7, 0.1), at(1, 0.1), at(0.96, 0.66), at(0.78, 1), at(0.5, 0.88)}),
                     stone.darker(0.22));
    painter.fillRect(bounds().topPart(15), 6, rockLooks.at(look).cover.darker(0.22));
    painter.fillRect(bounds().topPart(10), 5, rockLooks.at(look).cover);
}

ClimbPrize::ClimbPrize(Node& parent, std::string name, Point centre, std::string_view emoji)
    : Card{parent,
           std::move(name),
           Rect::around(centre, prizeSize),
           {.fill = theme::paper, .corners = theme::pillCorner, .outline = theme::action}} {
    add<Picture>("picture", bounds().inset(8), emoji);
}

bool ClimbPrize::take(Millis time, Action placeAnew) {
    if (isTaken) return false;
    isTaken = true;
    tween({.scale = 2, .alpha = 0}, time, Ease::Linear, [this, placeAnew = std::move(placeAnew)] {
        isTaken = false;
        setScale(1);
        setAlpha(1);
        placeAnew();
    });
    return true;
}

void paintGorge(Painter& painter, Rect view, double height) {
    painter.fillRect(view, 0, {Color{0x17558F}, Color{0xA9E0F2}});
    const double sunk = std::min(height / 40, 130.0);
    scenery::paintMountain(painter, {290, 420 + sunk}, view.bottom(), Color{0xA9C6E4});
    scenery::paintMountain(painter, {110, 500 + sunk}, view.bottom(), Color{0x86A9D0});
    for (const Point cloud : {Point{110, 150}, Point{300, 340}, Point{150, 760}}) {
        const double y = scenery::wrapped(cloud.y + height / 4, view.height + 160, -60);
        scenery::paintCloud(painter, {cloud.x, y}, 104, Color{0xC4DFF0});
    }

    constexpr Color wall{0x3D4466};
    constexpr int boulders = 9;
    constexpr double boulderHeight = 96;
    for (int i = 0; i < boulders; ++i) {
        const double y = scenery::wrapped(i * boulderHeight + height * 0.7, boulders * boulderHeight, -130);
        const double jut = 16 + 7 * (i * 5 % 4);
        const Color shade = wall.lighter(0.06 * (i % 3));
        painter.fillRect({-20, y, 20 + jut, boulderHeight + 22}, 16, shade);
        painter.fillRect({view.right() - 52 + jut, y, 72, boulderHeight + 22}, 16, shade);
    }
}

} // namespace quorbix
