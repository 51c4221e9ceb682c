#include "games/spelling/word_mask.hpp"

#include "ui/layout.hpp"

#include <array>

namespace quorbix {

namespace {

/// The mask is a grid of dots of this size, and a sequence tells for each how late it opens, from 0 to 1.
constexpr double dotSide = 1;

using Lateness = double (*)(Point at, Size mask, std::uint32_t salt);

double fraction(double value) { return value - std::floor(value); }

/// The same value from 0 to 1 for the same square, and no pattern between squares.
double scatter(Point at, double side, std::uint32_t salt) {
    std::uint32_t bits = salt + static_cast<std::uint32_t>(at.x / side) * 0x9E3779B1U +
                         static_cast<std::uint32_t>(at.y / side) * 0x85EBCA77U;
    bits = (bits ^ (bits >> 15U)) * 0x2C1B3C6DU;
    bits = (bits ^ (bits >> 12U)) * 0x297A2D39U;
    return (bits >> 16U) / 65536.0;
}

double mosaic(Point at, Size /*mask*/, std::uint32_t salt) { return scatter(at, 12, salt); }

/// A slit across the middle, which widens.
double shutter(Point at, Size mask, std::uint32_t /*salt*/) { return std::abs(2 * at.y / mask.height - 1) * 1.4; }

double stripes(Point at, Size /*mask*/, std::uint32_t /*salt*/) { return fraction((at.x + at.y * 0.6) / 46); }

/// Round holes in staggered rows, which grow.
double peepholes(Point at, Size /*mask*/, std::uint32_t /*salt*/) {
    constexpr double spacing = 36;
    const double stagger = std::floor(at.y / spacing) / 2;
    const Point off{fraction(at.x / spacing + stagger) - 0.5, fraction(at.y / spacing) - 0.5};
    return 3.2 * (off.x * off.x + off.y * off.y);
}

struct Sequence {
    std::string_view name;
    Lateness lateness;
    Color color;
};

constexpr std::array sequences{
    Sequence{"mosaic", mosaic, theme::blueTile},
    Sequence{"shutter", shutter, theme::yellowTile},
    Sequence{"stripes", stripes, theme::pinkTile},
    Sequence{"peepholes", peepholes, theme::greenTile},
};

constexpr std::array<double, WordMask::lastState> openShares{0.08, 0.15, 0.24, 0.36, 0.52, 0.75};

} // namespace

WordMask::WordMask(Node& parent, Rect box, Random& chance)
    : Node{parent, "maska", box}, sequence{chance.index(sequences.size())}, salt{chance.next()} {
    setLook(std::string{sequences.at(sequence).name});
}

void WordMask::openFurther() {
    shownState = std::min(shownState + 1, lastState);
    repaint();
}

void WordMask::paint(Painter& painter) const {
    const Sequence& chosen = sequences.at(sequence);
    const GridLayout dots{bounds(), static_cast<int>(box().width / dotSide), static_cast<int>(box().height / dotSide)};
    const auto isShut = [&](Cell dot) {
        return dot.col < dots.cols &&
               chosen.lateness(dots.box(dot).centre(), box().size(), salt) >= openShares.at(shownState - 1);
    };

    // One path for all, so that no seams show between the runs of dots.
    Path shut;
    for (int row = 0; row < dots.rows; ++row) {
        for (int col = 0; col < dots.cols; ++col) {
            if (!isShut({col, row})) continue;
            const Point start = dots.box({col, row}).origin();
            while (isShut({col, row})) ++col;
            const Point end = dots.box({col, row + 1}).origin();
            shut.moveTo(start).lineTo({end.x, start.y}).lineTo(end).lineTo({start.x, end.y}).close();
        }
    }
    painter.save();
    painter.clip(bounds(), theme::tileCorner);
    painter.fillPath(shut, chosen.color);
    painter.restore();
}

} // namespace quorbix
