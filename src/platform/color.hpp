// Colours, and what shapes are filled with.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace quorbix {

struct Color {
    std::uint32_t rgb = 0; ///< 0xRRGGBB
    double alpha = 1;

    constexpr double red() const { return channel(16); }
    constexpr double green() const { return channel(8); }
    constexpr double blue() const { return channel(0); }

    constexpr Color faded(double opacity) const { return {rgb, alpha * opacity}; }

    /// `share` 0 is this colour, 1 the other.
    constexpr Color mixed(Color other, double share) const {
        std::uint32_t mix = 0;
        for (const int shift : {16, 8, 0}) {
            const double value = channel(shift) + (other.channel(shift) - channel(shift)) * share;
            mix |= static_cast<std::uint32_t>(value * 255 + 0.499) << shift;
        }
        return {mix, alpha + (other.alpha - alpha) * share};
    }
    constexpr Color darker(double share) const { return mixed({0x000000, alpha}, share); }
    constexpr Color lighter(double share) const { return mixed({0xFFFFFF, alpha}, share); }

    constexpr double channel(int shift) const { return ((rgb >> shift) & 0xFFU) / 255.0; }

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color transparent{0, 0};

/// One colour, or a gradient from the top of the shape to its bottom.
struct Fill {
    Color top = transparent;
    Color bottom = transparent;

    constexpr Fill() = default;
    constexpr Fill(Color plain) : top{plain}, bottom{plain} {}
    constexpr Fill(Color from, Color to) : top{from}, bottom{to} {}

    friend constexpr bool operator==(Fill, Fill) = default;
};

} // namespace quorbix
