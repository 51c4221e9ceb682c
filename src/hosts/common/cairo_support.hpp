// Between the platform's shapes and Cairo's.
#pragma once

#include "hosts/common/handle.hpp"
#include "platform/painter.hpp"

#include <cairo.h>

namespace quorbix {

using CairoContext = Handle<cairo_t, cairo_destroy>;
using CairoSurface = Handle<cairo_surface_t, cairo_surface_destroy>;

void addPath(cairo_t* cairo, const Path& path);
void addRoundedBox(cairo_t* cairo, Rect box, Corners corners);
/// The box around the path that has been added, in the present units.
Rect pathBounds(cairo_t* cairo);

/// A surface that reads the bitmap's own pixels.
CairoSurface surfaceOver(const Bitmap& bitmap);
/// Draws the whole of an image surface so that it fills the box.
void stretch(cairo_t* cairo, cairo_surface_t* image, Rect box, cairo_filter_t filter);

} // namespace quorbix
