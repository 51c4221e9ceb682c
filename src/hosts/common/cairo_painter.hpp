// Draws with Cairo.
#pragma once

#include "hosts/common/stamps.hpp"

#include <functional>

namespace quorbix {

class CairoPainter final : public Painter {
public:
    explicit CairoPainter(FontSet& fontSet) : fonts{fontSet}, stamps{fontSet} {}

    /// Lets `draw` paint on the surface, in its pixels. Each frame starts from a clean state.
    void paintOn(cairo_surface_t* surface, const std::function<void()>& draw);
    /// The same, changing only the pixels of `box`, whose edges lie between pixels.
    void paintPart(cairo_surface_t* surface, Rect box, const std::function<void()>& draw);

    void save() override;
    void restore() override;
    void transform(const Transform& by) override;
    void clip(Rect box, Corners corners) override;
    void beginLayer() override;
    void endLayer(double opacity) override;

    void fillRect(Rect box, Corners corners, Fill fill) override;
    void strokeRect(Rect box, Corners corners, Color color, double width) override;
    void fillPath(const Path& path, Fill fill) override;
    void strokePath(const Path& path, Color color, double width) override;

    void drawText(const TextLayout& text, Point topLeft, Color color) override;
    void drawIcon(Icon icon, Rect box, Color color) override;
    void drawEmoji(std::string_view emoji, Rect box) override;
    void drawBitmap(const Bitmap& bitmap, Rect box) override;
    void drawKept(std::string_view key, Rect box, const std::function<void(Painter&)>& draw) override;

private:
    static constexpr std::size_t keptBytes = 4 << 20;

    Transform toPixels() const;
    void setColor(Color color);
    void fillShape(Fill fill);
    void strokeShape(Color color, double width);
    /// In the colour that has been set.
    void drawGlyph(Glyph glyph, Point origin, double em);
    void drawEmojiGlyph(Glyph glyph, Rect square);

    FontSet& fonts;
    Stamps stamps;
    BoundedCache<std::tuple<std::string, int, int, long>, Stamp> kept{keptBytes};
    cairo_t* cairo = nullptr; ///< only while a frame is painted
};

} // namespace quorbix
