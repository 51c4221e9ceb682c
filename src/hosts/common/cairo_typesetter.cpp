/*
 * Lays out text by asking the font set for a shaping measured in ems and pairing it with a size
 * and colours. The same font set answers whether a text, icon or emoji can be shown.
 */
#include "hosts/common/cairo_typesetter.hpp"

#include "hosts/common/font_set.hpp"

#include <algorithm>

namespace quorbix {

CairoTypesetter::CairoTypesetter(const std::filesystem::path& fontsDir)
    : fontSet{std::make_unique<FontSet>(fontsDir)} {}

// Defined here because FontSet must be a complete type where its owner destroys it.
CairoTypesetter::~CairoTypesetter() = default;

std::shared_ptr<const TextLayout> CairoTypesetter::layOut(std::string_view text, Font font, double wrapWidth,
                                                          Align align, std::span<const ColorSpan> spans) {
    const Face face = font.weight == Weight::SemiBold ? Face::SemiBold : Face::ExtraBold;
    auto layout = std::make_shared<GlyphLayout>();
    layout->em = font.size;
    layout->spans.assign(spans.begin(), spans.end());
    // Most labels need no wrapping, and so share one shaping whatever their size and their box.
    layout->shaped = fontSet->shape(text, face, 0, align);
    if (wrapWidth > 0 && layout->size().width > wrapWidth) {
        // Shaping works in ems, so the width is converted: 300 units at size 20 are 15 ems.
        layout->shaped = fontSet->shape(text, face, wrapWidth / font.size, align);
    }
    return layout;
}

bool CairoTypesetter::canSet(std::string_view text) {
    const auto shaped = fontSet->shape(text, Face::ExtraBold);
    // Index 0 is by convention a font's glyph for missing characters.
    return std::ranges::none_of(shaped->glyphs, [](const auto& placed) { return placed.glyph.index == 0; });
}

bool CairoTypesetter::hasIcon(Icon icon) { return fontSet->symbol(icon.name, Face::Icons).has_value(); }

bool CairoTypesetter::hasEmoji(std::string_view emoji) { return fontSet->symbol(emoji, Face::Emoji).has_value(); }

} // namespace quorbix
