/*
 * Draws a balloon as vector shapes, with its number as a child label once it carries a bonus. The
 * type picks look, colour and emblem at construction; turning into a bonus replaces the colour and
 * drops the emblem.
 */
#include "games/arcade/boards/balloon.hpp"

#include "ui/effects.hpp"
#include "ui/label.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

struct Kind {
    const char* look;
    Color color;
    Icon emblem;
};

constexpr std::array<Kind, Balloon::colorCount> kinds{{
    {"red", Color{0xF0505F}, {"favorite"}},
    {"blue", Color{0x2F7DE1}, {"star"}},
    {"green", Color{0x2FAE62}, {"eco"}},
}};

} // namespace

// The type counts from 1 and the array from 0. A type outside 1 to colorCount makes at() throw.
Balloon::Balloon(Node& parent, Rect box, int type)
    : Node{parent, "Balloon", box}, skin{kinds.at(type - 1).color}, emblem{kinds.at(type - 1).emblem} {
    setLook(kinds.at(type - 1).look);
}

// The oval's height follows from the cell's width, which leaves the rest of the cell below for the
// string.
Rect Balloon::body() const { return bounds().inset(1.5).topPart(bounds().width * 1.14); }

void Balloon::turnIntoBonus(int points) {
    bonusPoints = points;
    skin = theme::action;
    setLook("bonus");
    add<Label>("tf_extra", body().inset(4), std::to_string(points), TextStyle{17});
    repaint();
    pop(*this);
}

void Balloon::paint(Painter& painter) const {
    // Forty-eight balloons of a few kinds: each kind is drawn once and stamped.
    const std::string kind = fmt::format("balloon {:06x} {}", skin.rgb, bonusPoints == 0 ? emblem.name : "");
    // The key must name everything that draw() depends on besides the size. All bonus balloons
    // share one drawing, since their number is a label and not part of it.
    painter.drawKept(kind, bounds(), [this](Painter& on) { draw(on); });
}

void Balloon::draw(Painter& painter) const {
    const Rect oval = body();
    const Point knot{oval.centre().x, oval.bottom() - 2};
    // The string starts at the knot and ends 2 above the bottom of the cell, whatever the cell's
    // height.
    const double drop = bounds().bottom() - 2 - knot.y;
    painter.strokePath(
        Path{}.moveTo(knot).curveTo(knot + Point{-5, drop / 2}, knot + Point{5, drop * 0.7}, knot + Point{0, drop}),
        theme::white.faded(0.8), 1.2);
    painter.fillPath(Path::polygon({knot, knot + Point{-4, 6}, knot + Point{4, 6}}), skin.darker(0.25));
    // Painted after the string and the knot, so that it covers their upper ends.
    painter.fillPath(Path::ellipse(oval), {skin.lighter(0.12), skin.darker(0.12)});
    painter.fillPath(Path::ellipse({oval.x + 8, oval.y + 8, 8, 11}), theme::white.faded(0.45));
    if (bonusPoints == 0) painter.drawIcon(emblem, oval.centred({22, 22}).moved({0, 2}), theme::white.faded(0.9));
}

} // namespace quorbix
