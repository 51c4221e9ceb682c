/*
 * Paints the backdrops of the boards, each in one pass from back to front: first the fill, then
 * shapes or hills, then emoji. Later calls cover earlier ones, so their order is part of the
 * picture. Most positions are fixed stage coordinates, and the stage rectangle serves for fills
 * and for what must reach an edge. The scenes share one signature, so that any of them can be
 * handed to a Drawing, as Balloons does with funfair.
 */
#include "games/arcade/boards/board_scenes.hpp"

#include "games/arcade/boards/piece_art.hpp"
#include "ui/theme.hpp"

namespace quorbix::board_scenes {

namespace {

// A square given by its centre and side. The emoji stays empty where only the place is needed.
struct Spot {
    double x;
    double y;
    double side;
    std::string_view emoji{};

    Rect box() const { return Rect::around({x, y}, {side, side}); }
};

void addProps(Painter& painter, std::initializer_list<Spot> props) {
    for (const Spot& prop : props) painter.drawEmoji(prop.emoji, prop.box());
}

/// Shapes strewn above and below a board.
void strew(Painter& painter, Path (*outline)(Rect), Color color) {
    // The centres lie at heights 88 to 180 and 686 to 708, which leaves the middle free.
    constexpr auto spots = std::to_array<Spot>({{44, 116, 58},
                                                {102, 88, 22},
                                                {352, 104, 40},
                                                {306, 142, 20},
                                                {380, 166, 24},
                                                {14, 180, 18},
                                                {30, 694, 44},
                                                {118, 708, 20},
                                                {292, 706, 24},
                                                {372, 686, 54}});
    for (const Spot& spot : spots) painter.fillPath(outline(spot.box()), color);
}

// The far hill peaks at x 340 and the near one at x 70, 10 lower. For a top of 630, the crests are
// at 630 and 640.
void addHills(Painter& painter, double top, Color far, Color near) {
    painter.fillPath(Path::ellipse({130, top, 420, 160}), far);
    painter.fillPath(Path::ellipse({-160, top + 10, 460, 160}), near);
}

} // namespace

void funfair(Painter& painter, Rect stage) {
    painter.fillRect(stage, 0, {Color{0x1C62B5}, Color{0xBDE6FF}});
    addHills(painter, 630, Color{0x6DC274}, Color{0x47A65C});
    addProps(painter, {{75, 632, 70, "🎡"}, {190, 672, 48, "🎠"}, {312, 640, 64, "🎪"}});
}

void sweethearts(Painter& painter, Rect stage) {
    painter.fillRect(stage, 0, {Color{0xB02A63}, Color{0x5A1A57}});
    strew(painter, heartOutline, theme::white.faded(0.12));
}

void confetti(Painter& painter, Rect stage) {
    painter.fillRect(stage, 0, theme::arcade);
    // The boxes are square, so the ellipses come out as circles.
    strew(painter, Path::ellipse, theme::blueTile.faded(0.1));
}

void jungle(Painter& painter, Rect stage) {
    painter.fillRect(stage, 0, {Color{0x1B7545}, Color{0x0B3D2A}});
    // The vines are 170 wide and start 140 or 150 apart, so neighbours cross near the top edge.
    for (const double left : {-30.0, 110.0, 260.0}) {
        // The control points lie at 150, but a curve of this kind only gets three quarters of the
        // way, so a vine hangs down to about 112.
        painter.strokePath(Path{}.moveTo({left, 0}).curveTo({left + 20, 150}, {left + 150, 150}, {left + 170, 0}),
                           Color{0x0E5230, 0.55}, 5);
    }
    addHills(painter, 672, Color{0x1E6B3A}, Color{0x2A8A4A});
    addProps(painter, {{38, 112, 56, "🦜"},
                       {362, 112, 56, "🐒"},
                       {36, 682, 66, "🌴"},
                       {110, 698, 36, "🌿"},
                       {210, 688, 56, "🐅"},
                       {300, 698, 36, "🌿"},
                       {366, 682, 66, "🌴"}});
}

void anthill(Painter& painter, Rect stage) {
    painter.fillRect(stage.topPart(150), 0, {Color{0x1C62B5}, Color{0x5FB0EA}});
    // The mound reaches from 108 to 198, but the earth painted next covers it from 146 down, so
    // only its top stands out.
    painter.fillPath(Path::ellipse({270, 108, 130, 90}), Color{0x8A5A36});
    // The earth starts at 146 and the sky ends at 150, so no gap can show between them.
    painter.fillRect(stage.bottomPart(stage.height - 146), 0, {Color{0x7A4C2C}, Color{0x45291A}});
    // The grass, from 138 to 150, hides the line where sky and earth meet.
    painter.fillRect({0, 138, stage.width, 12}, 0, Color{0x47A65C});
    addProps(painter, {{28, 118, 44, "🌻"},
                       {72, 127, 26, "🍄"},
                       {334, 98, 26, "🐜"},
                       {120, 702, 22, "🐜"},
                       {160, 704, 22, "🐜"},
                       {200, 702, 22, "🐜"},
                       {330, 703, 24, "🪨"}});
}

void winterNight(Painter& painter, Rect stage) {
    painter.fillRect(stage, 0, {Color{0x16295C}, Color{0x3A6DB5}});
    // These are drawn as icons, so the spots carry no emoji.
    for (const Spot flake : {Spot{30, 134, 22}, Spot{96, 146, 12}, Spot{300, 142, 14}, Spot{366, 130, 24}}) {
        painter.drawIcon({"ac_unit"}, flake.box(), theme::white.faded(0.4));
    }
    addHills(painter, 680, Color{0xCFE3F7}, theme::white);
    addProps(painter, {{40, 692, 44, "🌲"}, {82, 698, 32, "🌲"}, {270, 696, 36, "🦌"}, {322, 698, 36, "🛷"}});
}

void seabed(Painter& painter, Rect stage) {
    painter.fillRect(stage, 0, {Color{0x0F74A8}, Color{0x0A3560}});
    strew(painter, Path::ellipse, theme::white.faded(0.1));
    // Comes after the circles, so the sand covers part of the lower ones.
    addHills(painter, 692, Color{0xC9A765}, Color{0xE3C581});
    addProps(painter, {{40, 90, 36, "🐠"}, {362, 92, 32, "🐟"}, {60, 704, 26, "🐚"}, {330, 703, 28, "🦀"}});
}

void mine(Painter& painter, Rect stage) {
    constexpr Color timber{0x8A5A36};
    painter.fillRect(stage, 0, {Color{0x54382A}, Color{0x2A1B16}});
    // The right post starts 22 from the edge and is 16 wide, which leaves the same margin of 6 as
    // on the left.
    for (const double left : {6.0, stage.width - 22}) painter.fillRect({left, 98, 16, stage.height - 98}, 0, timber);
    // The beam spans 94 to 104 and is painted last, so it covers the tops of the posts at 98.
    painter.fillRect({0, 94, stage.width, 10}, 0, timber.lighter(0.12));
}

} // namespace quorbix::board_scenes
