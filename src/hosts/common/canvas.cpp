/*
 * Paints the stage, or a part of it, into 32-bit pixel rows and reads them back as colours, a
 * bitmap or a PNG. A paint turns the area from stage units into whole pixels cut to the picture,
 * then gives the painter a short-lived Cairo surface over the rows. The scale set at construction
 * decides every size, so borrowed rows must have room for that extent.
 */
#include "hosts/common/canvas.hpp"

#include "hosts/common/cairo_painter.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace quorbix {
namespace {

// The top byte of a pixel, which Cairo leaves undefined in RGB24. Readers clear it or fill it.
constexpr std::uint32_t opaque = 0xFF000000;

// The surface only borrows the rows. Cairo counts the stride in bytes, so 800 pixels make 3200.
CairoSurface surfaceOver(PixelRows rows, PixelRect extent) {
    return CairoSurface{cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(rows.first),
                                                            CAIRO_FORMAT_RGB24, extent.width, extent.height,
                                                            rows.stride * 4)};
}

} // namespace

// The size needs the scale, so the other constructor runs first with no rows. They then point into
// `ownPixels`, which must not be resized afterwards.
Canvas::Canvas(CairoTypesetter& typesetter, double pixelsPerUnit) : Canvas{typesetter, pixelsPerUnit, {}} {
    ownPixels.resize(static_cast<std::size_t>(width()) * height());
    rows = {ownPixels.data(), width()};
}

Canvas::Canvas(CairoTypesetter& typesetter, double pixelsPerUnit, PixelRows target)
    : scale{pixelsPerUnit}, rows{target}, painter{std::make_unique<CairoPainter>(typesetter.fonts())} {}

Canvas::~Canvas() = default;

// The tiny addend keeps a product such as 799.9999999 from losing a pixel to rounding error. No
// side is ever less than 1.
PixelRect Canvas::extent(double scale) {
    // Rounding down leaves no pixel that the stage covers only in part.
    const auto pixels = [&](double units) { return std::max(1, static_cast<int>(units * scale + 1e-6)); };
    return {0, 0, pixels(stageBox.width), pixels(stageBox.height)};
}

PixelRect Canvas::paint(Application& app, Rect area) {
    return paint([&](Painter& with, Rect widened) { app.paint(with, widened); }, area);
}

PixelRect Canvas::paint(const std::function<void(Painter&, Rect)>& draw, Rect area) {
    if (area.isEmpty()) return {};
    const Transform toPixels{scale, 0, 0, scale};
    // At a scale of 1.5, an area from x = 1 to 4 is 1.5 to 6 in pixels and widens to 1 to 6. The
    // drawing code is told of 0.667 to 4 units, so that it fills the border pixels too.
    const Rect exact = toPixels.apply(area);
    const Point corner{std::floor(exact.x), std::floor(exact.y)};
    const Rect box =
        Rect{corner.x, corner.y, std::ceil(exact.right()) - corner.x, std::ceil(exact.bottom()) - corner.y}.intersected(
            {0, 0, static_cast<double>(width()), static_cast<double>(height())});
    if (box.isEmpty()) return {};

    // The box is in pixels, but drawing is in stage units, hence the transform before `draw`.
    painter->paintPart(surfaceOver(rows, extent(scale)).get(), box, [&] {
        painter->transform(toPixels);
        draw(*painter, {box.x / scale, box.y / scale, box.width / scale, box.height / scale});
    });
    return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
            static_cast<int>(box.height)};
}

void Canvas::writePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surfaceOver(rows, extent(scale)).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error{fmt::format("cannot write {}", file.string())};
    }
}

// The coordinates are not checked, so they must lie within the picture.
std::uint32_t Canvas::pixel(int x, int y) const { return rows.first[y * rows.stride + x] & ~opaque; }

// Goes pixel by pixel, since borrowed rows may be longer than the picture is wide.
Bitmap Canvas::bitmap() const {
    Bitmap copy{width(), height()};
    copy.pixels.reserve(static_cast<std::size_t>(copy.width) * copy.height);
    for (int y = 0; y < copy.height; ++y) {
        for (int x = 0; x < copy.width; ++x) copy.pixels.push_back(pixel(x, y) | opaque);
    }
    return copy;
}

} // namespace quorbix
