// Sets text in the app's own fonts, for a Canvas to draw.
#pragma once

#include "platform/painter.hpp"

#include <filesystem>
#include <memory>

namespace quorbix {

class FontSet;

class CairoTypesetter final : public Typesetter {
public:
    /// Throws std::runtime_error if a font is missing from the folder. The system's fonts are never looked at.
    explicit CairoTypesetter(const std::filesystem::path& fontsDir);
    ~CairoTypesetter() override;

    std::shared_ptr<const TextLayout> layOut(std::string_view text, Font font, double wrapWidth, Align align,
                                             std::span<const ColorSpan> spans) override;

    /// Whether the fonts have all that it takes, so that no empty box is drawn.
    bool canSet(std::string_view text);
    bool hasIcon(Icon icon);
    bool hasEmoji(std::string_view emoji);

    FontSet& fonts() { return *fontSet; }

private:
    std::unique_ptr<FontSet> fontSet;
};

} // namespace quorbix
