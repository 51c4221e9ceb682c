// The four fonts of the app: turns text into glyphs, and glyphs into outlines and pictures.
#pragma once

#include "platform/painter.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace quorbix {

enum class Face { SemiBold, ExtraBold, Icons, Emoji };

struct Glyph {
    Face face = Face::ExtraBold;
    std::uint32_t index = 0; ///< 0 stands for a character that no font has

    friend auto operator<=>(Glyph, Glyph) = default;
};

/// Text as glyphs. It is measured in ems and never hinted, so one of these serves every size.
struct ShapedText {
    struct Placed {
        Glyph glyph;
        Point origin; ///< on the baseline
        double advance;
        std::size_t byte; ///< where its character stands in the text
    };

    std::vector<Placed> glyphs;
    Size size;
};

/// What CairoTypesetter hands out, and CairoPainter draws.
struct GlyphLayout final : TextLayout {
    std::shared_ptr<const ShapedText> shaped;
    double em = 0;
    std::vector<ColorSpan> spans;

    Size size() const override { return {shaped->size.width * em, shaped->size.height * em}; }
};

class FontSet {
public:
    /// The height of a capital letter, in ems.
    static constexpr double capHeight = 0.72;

    explicit FontSet(const std::filesystem::path& folder);
    ~FontSet();

    std::shared_ptr<const ShapedText> shape(std::string_view text, Face face, double wrapEms = 0,
                                            Align align = Align::Left);
    /// The one glyph that an icon's name or an emoji's characters make, if they do.
    std::optional<Glyph> symbol(std::string_view text, Face face);

    /// In ems from the glyph's origin, with y running down.
    Path outline(Glyph glyph) const;
    /// Nothing unless the glyph is an emoji.
    std::optional<Bitmap> picture(Glyph glyph) const;

private:
    struct Engine;
    std::unique_ptr<Engine> engine;
};

} // namespace quorbix
