#include "games/arcade/jumpers/rabbit.hpp"

#include "games/arcade/heading.hpp"
#include "ui/theme.hpp"

namespace quorbix {

namespace {

constexpr Size figure{60, 64};
constexpr double feetAcross = 26;
/// The share of its flight's slope by which the body tilts.
constexpr double lean = 0.35;

constexpr Color fur{0xC98B52};
constexpr Color farFur{0xA36B3A};
constexpr Color down{0xFFF6E6};
constexpr Color pink{0xFF9FB0};

void paintOval(Painter& painter, Rect box, Color color) { painter.fillPath(Path::ellipse(box), color); }

void paintHead(Painter& painter, Point earTip) {
    painter.strokePath(Path::line({43, 25}, earTip + Point{10, -1}), farFur, 8);
    painter.strokePath(Path::line({37, 26}, earTip), fur, 9);
    painter.strokePath(Path::line({36, 22}, earTip), pink, 3.5);

    paintOval(painter, {29, 20, 27, 23}, fur);
    paintOval(painter, {43, 31, 14, 11}, down);
    paintOval(painter, {53, 30, 6, 5}, pink.darker(0.15));
    paintOval(painter, {43, 25, 5.5, 7}, theme::ink);
    paintOval(painter, {45.5, 26, 2.2, 2.4}, theme::white);
}

} // namespace

Rabbit::Rabbit(Node& parent, std::string name, Point feet)
    : Node{parent, std::move(name), {feet.x - feetAcross, feet.y - figure.height, figure.width, figure.height}} {
    setPivot({feetAcross / figure.width, 1});
    sit();
}

void Rabbit::sit() {
    isLeaping = false;
    setLook("sitting");
    setRotation(0);
    repaint();
}

void Rabbit::leap(Point velocity) {
    isLeaping = true;
    setLook("leaping");
    setRotation(degreesOf(velocity) * lean);
    repaint();
}

void Rabbit::paint(Painter& painter) const {
    paintOval(painter, {1, 45, 13, 13}, down);
    paintOval(painter, {9, 34, 36, 28}, fur);
    paintOval(painter, {31, 39, 14, 19}, down);
    paintOval(painter, {11, 44, 20, 18}, farFur);
    painter.strokePath(isLeaping ? Path::line({18, 57}, {5, 61}) : Path::line({17, 61}, {29, 61}), down, 6);
    painter.strokePath(Path::line({38, 49}, isLeaping ? Point{52, 54} : Point{40, 61}), fur, 6);
    paintHead(painter, isLeaping ? Point{19, 11} : Point{31, 6});
}

} // namespace quorbix
