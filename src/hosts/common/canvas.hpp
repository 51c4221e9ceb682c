// A picture of the stage, in pixels.
#pragma once

#include "hosts/common/cairo_typesetter.hpp"
#include "platform/application.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>

namespace quorbix {

class CairoPainter;

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Rows of 0xXXRRGGBB pixels that belong to someone else.
struct PixelRows {
    std::uint32_t* first = nullptr;
    int stride = 0; ///< pixels from one row to the next
};

class Canvas {
public:
    /// `scale` is pixels to a stage unit. The typesetter must outlive the canvas.
    Canvas(CairoTypesetter& typesetter, double scale);
    /// Paints straight into `target`, which has room for `extent(scale)` and outlives the canvas.
    Canvas(CairoTypesetter& typesetter, double scale, PixelRows target);
    ~Canvas();

    /// The pixels that the whole stage takes at a scale.
    static PixelRect extent(double scale);

    /// Paints the area anew, widened to whole pixels, and tells which those are.
    PixelRect paint(Application& app, Rect area = stageBox);
    PixelRect paint(const std::function<void(Painter&, Rect)>& draw, Rect area = stageBox);

    /// Throws std::runtime_error if the file cannot be written.
    void writePng(const std::filesystem::path& file) const;

    int width() const { return extent(scale).width; }
    int height() const { return extent(scale).height; }
    /// 0xRRGGBB
    std::uint32_t pixel(int x, int y) const;
    /// A copy of the picture, which a painter can draw.
    Bitmap bitmap() const;

private:
    double scale;
    std::vector<std::uint32_t> ownPixels;
    PixelRows rows;
    std::unique_ptr<CairoPainter> painter;
};

} // namespace quorbix
