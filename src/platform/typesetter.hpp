// Turns text into measured lines that a Painter can draw.
#pragma once

#include "platform/color.hpp"
#include "platform/geometry.hpp"

#include <memory>
#include <span>
#include <string_view>

namespace quorbix {

enum class Weight { SemiBold, ExtraBold };
enum class Align { Left, Centre, Right };

struct Font {
    double size = 18; ///< the em, in units
    Weight weight = Weight::ExtraBold;
};

/// A stretch of a text, in bytes, that is drawn in a colour of its own.
struct ColorSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    Color color;
};

/// Lines of text, ready to draw at any scale. Each line is `lineSpacing` ems high, its capitals centred in it.
class TextLayout {
public:
    static constexpr double lineSpacing = 1.25;

    virtual ~TextLayout() = default;

    /// The widest line, by the height of all lines.
    virtual Size size() const = 0;
};

class Typesetter {
public:
    virtual ~Typesetter() = default;

    /// Sets plain UTF-8 text with digits of equal width. Lines break at "\n", and between words where they would pass
    /// `wrapWidth` (0: never); a longer word is not broken. `align` places the lines within the widest of them.
    virtual std::shared_ptr<const TextLayout> layOut(std::string_view text, Font font, double wrapWidth, Align align,
                                                     std::span<const ColorSpan> spans) = 0;
};

} // namespace quorbix
