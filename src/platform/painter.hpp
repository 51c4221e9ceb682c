// What the stage draws with.
#pragma once

#include "platform/color.hpp"
#include "platform/geometry.hpp"
#include "platform/path.hpp"
#include "platform/typesetter.hpp"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace quorbix {

/// A glyph of the icon font, by the name that the font gives it ("arrow_back").
struct Icon {
    std::string_view name;
};

/// Rows of premultiplied 0xAARRGGBB pixels.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// The radii of a box's upper and lower corners; more than half a side makes a pill.
struct Corners {
    double top = 0;
    double bottom = 0;

    constexpr Corners(double all = 0) : top{all}, bottom{all} {}
    constexpr Corners(double upper, double lower) : top{upper}, bottom{lower} {}
};

class Painter {
public:
    virtual ~Painter() = default;

    /// Keeps and brings back the transform and the clip.
    virtual void save() = 0;
    virtual void restore() = 0;
    /// Applies before the present transform. Never flat.
    virtual void transform(const Transform& by) = 0;
    virtual void clip(Rect box, Corners corners) = 0;

    /// What is drawn between the two, within the clip, fades as one picture.
    virtual void beginLayer() = 0;
    virtual void endLayer(double opacity) = 0;

    virtual void fillRect(Rect box, Corners corners, Fill fill) = 0;
    virtual void strokeRect(Rect box, Corners corners, Color color, double width) = 0;
    virtual void fillPath(const Path& path, Fill fill) = 0;
    /// Ends and joins are round.
    virtual void strokePath(const Path& path, Color color, double width) = 0;

    virtual void drawText(const TextLayout& text, Point topLeft, Color color) = 0;
    /// Icons and emoji fill the largest square in the middle of the box.
    virtual void drawIcon(Icon icon, Rect box, Color color) = 0;
    virtual void drawEmoji(std::string_view emoji, Rect box) = 0;
    virtual void drawBitmap(const Bitmap& bitmap, Rect box) = 0;

    /// Paints what `draw` paints within `box` once, and then stamps those pixels wherever the same `key` is drawn in
    /// a box of that size at that scale. For pieces that many copies share: a key must always paint the same.
    virtual void drawKept(std::string_view key, Rect box, const std::function<void(Painter&)>& draw) = 0;
};

} // namespace quorbix
