#include "games/arcade/hiker.hpp"

#include "ui/theme.hpp"

namespace quorbix {

namespace {
constexpr Color skin{0xFFD2A6};
constexpr Color jacket{0xE8484F};
constexpr Color trousers{0x27365C};
constexpr Color rucksack{0x2E9E6B};
} // namespace

Hiker::Hiker(Node& parent, std::string name, Rect box) : Node{parent, std::move(name), box} { setStance(stance); }

void Hiker::setStance(Stance next) {
    constexpr std::array looks{"standing", "striding", "bigjump"};
    stance = next;
    setLook(looks.at(static_cast<std::size_t>(stance)));
    repaint();
}

void Hiker::paint(Painter& painter) const {
    painter.save();
    painter.transform({.xx = box().width / figure.width, .yy = box().height / figure.height});

    const double stride = stance == Stance::Standing ? 4 : 9;
    painter.strokePath(Path::line({16, 38}, {18 - stride, 49}), trousers, 6);
    painter.strokePath(Path::line({20, 38}, {18 + stride, 49}), trousers, 6);
    painter.fillRect({2, 21, 12, 17}, 4, rucksack);
    painter.fillRect({10, 20, 17, 21}, 6, jacket);

    painter.fillRect({9, 3, 20, 20}, 10, skin);
    painter.fillRect({8, 0, 22, 10}, {5, 0}, theme::action);
    painter.fillRect({8, 7, 27, 4}, 2, theme::actionLip);
    painter.fillRect({22, 13, 3, 4}, 1.5, theme::ink);

    const Point hand = stance == Stance::Reaching ? Point{32, 17} : Point{15 + stride * 1.4, 35};
    painter.strokePath(Path::line({18, 26}, hand), jacket.darker(0.2), 5);
    painter.fillRect(Rect::around(hand, {6, 6}), 3, skin);
    painter.restore();
}

} // namespace quorbix
