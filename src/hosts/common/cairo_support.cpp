/*
 * Translates paths, boxes and bitmaps into Cairo calls for the painter. The path helpers only add
 * to the context's current path, so the caller decides whether it is filled, stroked or used as a
 * clip. The image helpers wrap pixels without copying them and draw them scaled, leaving the
 * context's state as it was.
 */
#include "hosts/common/cairo_support.hpp"

namespace quorbix {

void addPath(cairo_t* cairo, const Path& path) {
    for (const auto& [verb, to, first, second] : path.steps()) {
        switch (verb) {
        case Path::Verb::Move: cairo_move_to(cairo, to.x, to.y); break;
        case Path::Verb::Line: cairo_line_to(cairo, to.x, to.y); break;
        // Cairo wants both control points before the end point.
        case Path::Verb::Curve: cairo_curve_to(cairo, first.x, first.y, second.x, second.y, to.x, to.y); break;
        case Path::Verb::Close: cairo_close_path(cairo); break;
        }
    }
}

void addRoundedBox(cairo_t* cairo, Rect box, Corners corners) {
    if (box.isEmpty()) return;
    // Radii stop at half the shorter side, so that opposite corners cannot overlap: in a box of 40
    // by 20, a radius of 14 becomes 10.
    const double largest = std::min(box.width, box.height) / 2;
    const double top = std::clamp(corners.top, 0.0, largest);
    const double bottom = std::clamp(corners.bottom, 0.0, largest);
    if (top == 0 && bottom == 0) return cairo_rectangle(cairo, box.x, box.y, box.width, box.height);

    const auto turn = [&](Point from, Point corner, Point to) {
        // How far towards the corner the control points of a quarter circle lie.
        constexpr double pull = 0.5523;
        const Point first = from + (corner - from) * pull;
        const Point second = to + (corner - to) * pull;
        cairo_line_to(cairo, from.x, from.y);
        cairo_curve_to(cairo, first.x, first.y, second.x, second.y, to.x, to.y);
    };
    // Without a current point the first line acts as a move, so no stray line joins this box to an
    // earlier part of the path.
    cairo_new_sub_path(cairo);
    turn({box.x, box.y + top}, box.origin(), {box.x + top, box.y});
    turn({box.right() - top, box.y}, {box.right(), box.y}, {box.right(), box.y + top});
    turn({box.right(), box.bottom() - bottom}, {box.right(), box.bottom()}, {box.right() - bottom, box.bottom()});
    turn({box.x + bottom, box.bottom()}, {box.x, box.bottom()}, {box.x, box.bottom() - bottom});
    cairo_close_path(cairo);
}

Rect pathBounds(cairo_t* cairo) {
    Point from;
    Point to;
    cairo_path_extents(cairo, &from.x, &from.y, &to.x, &to.y);
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// The bitmap must outlive the surface, which neither copies nor owns the pixels. Rows follow one
// another without gaps, 4 bytes to a pixel.
CairoSurface surfaceOver(const Bitmap& bitmap) {
    // Cairo has no read-only surfaces; this one is only ever a source.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    return CairoSurface{
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4)};
}

// The box must have a width and a height, as scaling by 0 puts the context in a lasting error
// state.
void stretch(cairo_t* cairo, cairo_surface_t* image, Rect box, cairo_filter_t filter) {
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    cairo_save(cairo);
    cairo_translate(cairo, box.x, box.y);
    cairo_scale(cairo, box.width / width, box.height / height);
    cairo_set_source_surface(cairo, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), filter);
    // Repeats the outermost pixels beyond the image, or the filter would blend its edges with
    // transparency.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_rectangle(cairo, 0, 0, width, height);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

} // namespace quorbix
