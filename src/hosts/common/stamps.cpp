/*
 * Draws glyphs as alpha masks and emoji as small colour images, and keeps them in caches limited
 * by bytes. A request is first rounded or clamped to a key, so that close sizes share one stamp,
 * and is drawn when the cache lacks it. Emoji pass through a second cache of full-size originals,
 * from which each smaller size is scaled.
 */
#include "hosts/common/stamps.hpp"

namespace quorbix {
namespace {

/// The font's pictures are this high, and a little wider for a clear margin at each side.
constexpr int originalSide = 128;

// The sizes are cut to whole numbers, so callers round them first. Cairo hands the new image over
// fully transparent.
CairoSurface makeImage(cairo_format_t format, double width, double height) {
    return CairoSurface{cairo_image_surface_create(format, static_cast<int>(width), static_cast<int>(height))};
}

CairoSurface resized(cairo_surface_t* image, double side) {
    CairoSurface result = makeImage(CAIRO_FORMAT_ARGB32, side, side);
    stretch(CairoContext{cairo_create(result.get())}.get(), image, {0, 0, side, side}, CAIRO_FILTER_BILINEAR);
    return result;
}

} // namespace

std::size_t Stamp::bytes() const {
    if (!image) return 0;
    constexpr std::size_t surfaceBytes = 640;
    // The stride counts the padding of each row, which the width would miss.
    return surfaceBytes + static_cast<std::size_t>(cairo_image_surface_get_stride(image.get())) *
                              cairo_image_surface_get_height(image.get());
}

const Stamp& Stamps::glyph(Glyph glyph, double emPixels, int shiftSteps) {
    constexpr double step = 1.0 / stepsPerPixel;
    // 12.3 pixels are 49.2 steps, so the glyph is drawn at 49 steps, or 12.25 pixels. At least one
    // step is kept, since cairo cannot scale by zero.
    const long sizeSteps = std::max(1L, std::lround(emPixels / step));
    return masks.get({glyph, sizeSteps, shiftSteps},
                     [&] { return drawMask(glyph, static_cast<double>(sizeSteps) * step, shiftSteps * step); });
}

const Stamp& Stamps::emoji(Glyph glyph, int sidePixels) {
    // Clamping comes before the lookup, so all sides above 128 share one stamp.
    const int side = std::clamp(sidePixels, 1, originalSide);
    return emojis.get({glyph, side}, [&] { return drawEmoji(glyph, side); });
}

Stamp Stamps::drawMask(Glyph glyph, double emPixels, double shift) const {
    const Path outline = fonts.outline(glyph);
    // Runs twice, first on a tiny surface to measure the ink and then on the real mask. The path
    // keeps its place in pixels when the matrix is reset, so the bounds come out in pixels too.
    const auto trace = [&](cairo_surface_t* surface, Point origin) {
        CairoContext cairo{cairo_create(surface)};
        cairo_translate(cairo.get(), origin.x + shift, origin.y);
        cairo_scale(cairo.get(), emPixels, emPixels);
        addPath(cairo.get(), outline);
        cairo_identity_matrix(cairo.get());
        return cairo;
    };

    const Rect ink = pathBounds(trace(makeImage(CAIRO_FORMAT_A8, 1, 1).get(), {}).get());
    if (ink.isEmpty()) return {};
    // Rounded outwards to hold every touched pixel: ink from -0.4 to 6.2 gets its corner at -1 and
    // a width of 8. A whole-pixel corner also leaves the shift within the pixel intact.
    const Point corner{std::floor(ink.x), std::floor(ink.y)};
    CairoSurface mask =
        makeImage(CAIRO_FORMAT_A8, std::ceil(ink.right()) - corner.x, std::ceil(ink.bottom()) - corner.y);
    cairo_fill(trace(mask.get(), corner * -1).get());
    return {std::move(mask), corner};
}

Stamp Stamps::drawOriginal(Glyph glyph) const {
    const std::optional<Bitmap> picture = fonts.picture(glyph);
    if (!picture) return {};
    CairoSurface square = makeImage(CAIRO_FORMAT_ARGB32, originalSide, originalSide);
    const CairoContext cairo{cairo_create(square.get())};
    const CairoSurface source = surfaceOver(*picture);
    // Centres the picture: one 136 wide is drawn at -4 and loses 4 pixels at each side.
    const int marginX = (picture->width - originalSide) / 2;
    const int marginY = (picture->height - originalSide) / 2;
    cairo_set_source_surface(cairo.get(), source.get(), -marginX, -marginY);
    cairo_paint(cairo.get());
    return {std::move(square)};
}

Stamp Stamps::drawEmoji(Glyph glyph, int sidePixels) {
    const Stamp& original = originals.get(glyph, [&] { return drawOriginal(glyph); });
    if (!original.image) return {};

    // Halving by the quick filter loses no pixel, and takes a tenth of the time of the good one.
    CairoSurface image{cairo_surface_reference(original.image.get())};
    // For a side of 20 the image goes from 128 to 64 to 32 and then straight to 20, so no step
    // shrinks it by more than half.
    for (int half = originalSide / 2; half > sidePixels; half /= 2) image = resized(image.get(), half);
    return {resized(image.get(), sidePixels)};
}

} // namespace quorbix
