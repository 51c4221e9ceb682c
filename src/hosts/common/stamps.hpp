// Glyphs and emoji drawn once at the size they are wanted in, to be stamped frame after frame.
#pragma once

#include "hosts/common/bounded_cache.hpp"
#include "hosts/common/cairo_support.hpp"
#include "hosts/common/font_set.hpp"

#include <tuple>

namespace quorbix {

struct Stamp {
    CairoSurface image; ///< null for a glyph without ink
    Point offset;       ///< of its corner from the glyph's origin, in whole pixels

    std::size_t bytes() const;
};

class Stamps {
public:
    /// Sizes and places are told apart down to this share of a pixel.
    static constexpr int stepsPerPixel = 4;

    explicit Stamps(FontSet& fontSet) : fonts{fontSet} {}

    /// A mask of the glyph, its origin `shiftSteps` to the right of a pixel's edge. Good until the next call.
    const Stamp& glyph(Glyph glyph, double emPixels, int shiftSteps);
    /// The emoji in a square of that side, or as large as the font has it. Good until the next call.
    const Stamp& emoji(Glyph glyph, int sidePixels);

private:
    static constexpr std::size_t maskBytes = 2 << 20;
    static constexpr std::size_t originalBytes = 2 << 20;
    static constexpr std::size_t emojiBytes = 4 << 20;

    Stamp drawMask(Glyph glyph, double emPixels, double shift) const;
    Stamp drawOriginal(Glyph glyph) const;
    Stamp drawEmoji(Glyph glyph, int sidePixels);

    FontSet& fonts;
    BoundedCache<std::tuple<Glyph, long, int>, Stamp> masks{maskBytes};
    BoundedCache<Glyph, Stamp> originals{originalBytes};
    BoundedCache<std::tuple<Glyph, int>, Stamp> emojis{emojiBytes};
};

} // namespace quorbix
