/*
 * Carries out the platform's drawing calls on a Cairo context that exists only while paintOn runs
 * its callback. Shapes go straight to Cairo as paths, while glyphs, emoji and kept drawings are
 * mostly made once as small images and then copied. Such copies are placed in whole pixels, so the
 * code first takes the present transform, works out the place in pixels and then sets the
 * transform aside. Where the view is turned, mirrored or stretched, glyphs and kept drawings are
 * drawn afresh instead, and emoji images are stretched through the transform.
 */
#include "hosts/common/cairo_painter.hpp"

namespace quorbix {
namespace {

/// Larger glyphs are few, and would crowd out the stamps of all others.
constexpr double maxStampEmPixels = 256;
constexpr double inlineEmojiEms = 1.15;

/// Neither turned, mirrored nor stretched.
bool isPlain(const Transform& t) { return t.xy == 0 && t.yx == 0 && t.xx > 0 && std::abs(t.xx - t.yy) < 1e-6; }

/// Rounds halves the same way on both sides of 0, and whatever the last bits of a sum were.
double nearest(double value) { return std::floor(value + 0.5001); }

// Rounds the edges rather than the size, so that boxes sharing an edge still share it afterwards.
// A box from 10.4 to 15.7 becomes one from 10 to 16, 6 pixels wide.
Rect onWholePixels(Rect box) {
    const Point corner{nearest(box.x), nearest(box.y)};
    return {corner.x, corner.y, nearest(box.right()) - corner.x, nearest(box.bottom()) - corner.y};
}

Rect squareIn(Rect box) {
    const double side = std::min(box.width, box.height);
    return box.centred({side, side});
}

// Spans are ranges of bytes in the text, with the end left out. Where spans overlap, the first one
// wins.
Color colorAt(const GlyphLayout& text, std::size_t byte, Color plain) {
    const auto holds = [&](const ColorSpan& span) { return byte >= span.begin && byte < span.end; };
    const auto span = std::ranges::find_if(text.spans, holds);
    return span == text.spans.end() ? plain : span->color;
}

/// While it lives, Cairo takes its places in pixels.
class InPixels {
public:
    // Only the matrix is put back at the end: a clip or source set in the meantime stays. Cairo
    // fixes a clip or source in place when it is set, so neither moves when the old matrix
    // returns.
    explicit InPixels(cairo_t* context) : cairo{context} {
        cairo_get_matrix(cairo, &before);
        cairo_identity_matrix(cairo);
    }
    InPixels(const InPixels&) = delete;
    ~InPixels() { cairo_set_matrix(cairo, &before); }

private:
    cairo_t* cairo;
    cairo_matrix_t before{};
};

void prepare(cairo_t* cairo) {
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    // Edges as smooth to the eye as the finest setting gives, in half the time: shapes are most of a frame.
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_FAST);
}

} // namespace

// The painter's other methods may be called only from within `draw`, as they all work on this
// context.
void CairoPainter::paintOn(cairo_surface_t* surface, const std::function<void()>& draw) {
    const CairoContext context{cairo_create(surface)};
    cairo = context.get();
    prepare(cairo);
    draw();
    cairo = nullptr;
}

void CairoPainter::paintPart(cairo_surface_t* surface, Rect box, const std::function<void()>& draw) {
    const Rect whole{0, 0, static_cast<double>(cairo_image_surface_get_width(surface)),
                     static_cast<double>(cairo_image_surface_get_height(surface))};
    if (box == whole) return paintOn(surface, draw);

    // The quicker antialiasing draws the pixels along the edge of a clip otherwise than it draws them without one,
    // and a pixel that is drawn once so stays so. The part is drawn with room around it, and only the part is kept.
    constexpr double room = 2;
    paintOn(surface, [&] {
        addRoundedBox(cairo, box.inset(-room).intersected(whole), {});
        cairo_clip(cairo);
        // The group gathers the drawing apart from the surface, so that the pixels in the margin
        // can be thrown away by the narrower clip below.
        cairo_push_group(cairo);
        draw();
        cairo_pattern_t* drawn = cairo_pop_group(cairo);
        cairo_reset_clip(cairo);
        addRoundedBox(cairo, box, {});
        cairo_clip(cairo);
        cairo_set_source(cairo, drawn);
        cairo_paint(cairo);
        cairo_pattern_destroy(drawn);
    });
}

void CairoPainter::save() { cairo_save(cairo); }

void CairoPainter::restore() { cairo_restore(cairo); }

void CairoPainter::transform(const Transform& by) {
    // Cairo's matrix lists yx before xy.
    const cairo_matrix_t matrix{by.xx, by.yx, by.xy, by.yy, by.dx, by.dy};
    cairo_transform(cairo, &matrix);
}

Transform CairoPainter::toPixels() const {
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    return {matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0};
}

// The new clip narrows the one in force, and only restore() widens it again. An empty box adds no
// path, and clipping to an empty path hides everything drawn until then.
void CairoPainter::clip(Rect box, Corners corners) {
    const Transform toDevice = toPixels();
    if (toDevice.xy == 0 && toDevice.yx == 0 && corners.top <= 0 && corners.bottom <= 0 && !box.isEmpty()) {
        // A clip that cuts through pixels makes all that is drawn within it several times slower.
        const InPixels inPixels{cairo};
        addRoundedBox(cairo, onWholePixels(toDevice.apply(box)), {});
    } else {
        addRoundedBox(cairo, box, corners);
    }
    cairo_clip(cairo);
}

void CairoPainter::beginLayer() { cairo_push_group(cairo); }

// The opacity applies to the finished layer as a whole, so shapes that overlap within it do not
// show through one another.
void CairoPainter::endLayer(double opacity) {
    cairo_pop_group_to_source(cairo);
    cairo_paint_with_alpha(cairo, opacity);
}

void CairoPainter::setColor(Color color) {
    cairo_set_source_rgba(cairo, color.red(), color.green(), color.blue(), color.alpha);
}

// Needs the path to have been added already, because the gradient runs from the top to the bottom
// of that path's bounds. Filling uses the path up, leaving none for the next shape.
void CairoPainter::fillShape(Fill fill) {
    if (fill.top == fill.bottom) {
        setColor(fill.top);
    } else {
        const Rect box = pathBounds(cairo);
        const Handle<cairo_pattern_t, cairo_pattern_destroy> gradient{
            cairo_pattern_create_linear(0, box.y, 0, box.bottom())};
        for (const auto& [at, color] : {std::pair{0, fill.top}, std::pair{1, fill.bottom}}) {
            cairo_pattern_add_color_stop_rgba(gradient.get(), at, color.red(), color.green(), color.blue(),
                                              color.alpha);
        }
        // Cairo takes its own reference to the pattern, so the handle may let go of it at the end
        // of this block.
        cairo_set_source(cairo, gradient.get());
    }
    cairo_fill(cairo);
}

void CairoPainter::strokeShape(Color color, double width) {
    setColor(color);
    cairo_set_line_width(cairo, width);
    cairo_stroke(cairo);
}

void CairoPainter::fillRect(Rect box, Corners corners, Fill fill) {
    addRoundedBox(cairo, box, corners);
    fillShape(fill);
}

void CairoPainter::strokeRect(Rect box, Corners corners, Color color, double width) {
    addRoundedBox(cairo, box, corners);
    strokeShape(color, width);
}

void CairoPainter::fillPath(const Path& path, Fill fill) {
    addPath(cairo, path);
    fillShape(fill);
}

void CairoPainter::strokePath(const Path& path, Color color, double width) {
    addPath(cairo, path);
    strokeShape(color, width);
}

// Glyph places and advances are in ems, so one shaping serves every font size. A layout that is
// not a GlyphLayout makes the cast throw std::bad_cast.
void CairoPainter::drawText(const TextLayout& text, Point topLeft, Color color) {
    const auto& layout = dynamic_cast<const GlyphLayout&>(text);
    for (const auto& placed : layout.shaped->glyphs) {
        const Point origin = topLeft + placed.origin * layout.em;
        if (placed.glyph.face == Face::Emoji) {
            // Centres the emoji on half the height of the capitals, y growing downwards from the
            // top. At 20 units to the em its side is 23.
            const Point centre = origin + Point{placed.advance / 2, -FontSet::capHeight / 2} * layout.em;
            const double side = inlineEmojiEms * layout.em;
            drawEmojiGlyph(placed.glyph, Rect::around(centre, {side, side}));
        } else {
            setColor(colorAt(layout, placed.byte, color));
            drawGlyph(placed.glyph, origin, layout.em);
        }
    }
}

void CairoPainter::drawIcon(Icon icon, Rect box, Color color) {
    const Rect square = squareIn(box);
    setColor(color);
    // The bottom of the square serves as baseline and its height as the em. An unknown name falls
    // back to the default glyph.
    drawGlyph(fonts.symbol(icon.name, Face::Icons).value_or(Glyph{}), {square.x, square.bottom()}, square.height);
}

void CairoPainter::drawEmoji(std::string_view emoji, Rect box) {
    if (const auto glyph = fonts.symbol(emoji, Face::Emoji)) drawEmojiGlyph(*glyph, squareIn(box));
}

void CairoPainter::drawBitmap(const Bitmap& bitmap, Rect box) {
    if (bitmap.pixels.empty() || box.isEmpty()) return;
    // The temporary surface lives until the whole call is over, and stretch has restored the
    // former source by then.
    stretch(cairo, surfaceOver(bitmap).get(), box, CAIRO_FILTER_GOOD);
}

// `draw` runs only when no image is kept for this key, size and scale. A key must therefore stand
// for one unchanging picture, since a hit shows the old image whatever `draw` would do now.
void CairoPainter::drawKept(std::string_view key, Rect box, const std::function<void(Painter&)>& draw) {
    // Room for the antialiased edges that stand over the box.
    constexpr int margin = 2;
    constexpr double maxSidePixels = 512;
    const Transform toDevice = toPixels();
    const double scale = toDevice.xx;
    if (!isPlain(toDevice) || box.isEmpty() || std::max(box.width, box.height) * scale > maxSidePixels) {
        return draw(*this);
    }

    // A box of 40 by 20 at scale 1.5 gives an image of 64 by 34 pixels, margins included.
    const int width = static_cast<int>(std::ceil(box.width * scale)) + 2 * margin;
    const int height = static_cast<int>(std::ceil(box.height * scale)) + 2 * margin;
    constexpr double scaleSteps = 1000;
    const auto id = std::tuple{std::string{key}, width, height, std::lround(scale * scaleSteps)};
    const Stamp& stamp = kept.get(id, [&] {
        CairoSurface image{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
        // `draw` paints through this same object, so the frame's context is put aside and the
        // image's takes its place. The inner block ends that context before the image is moved
        // into the stamp.
        cairo_t* const frame = cairo;
        {
            const CairoContext context{cairo_create(image.get())};
            cairo = context.get();
            prepare(cairo);
            // The last of these applies first: the box's corner moves to 0, is scaled, and then
            // lands just inside the margin.
            cairo_translate(cairo, margin, margin);
            cairo_scale(cairo, scale, scale);
            cairo_translate(cairo, -box.x, -box.y);
            draw(*this);
        }
        cairo = frame;
        return Stamp{std::move(image), {}};
    });

    const Point corner = toDevice.apply(box.origin());
    const InPixels inPixels{cairo};
    // Taking off the margin puts the box's own corner, not the image's, on the rounded pixel.
    cairo_set_source_surface(cairo, stamp.image.get(), nearest(corner.x) - margin, nearest(corner.y) - margin);
    cairo_paint(cairo);
}

// The glyph takes whatever source is current, so callers set the colour first. Stamps hold only
// coverage and can serve every colour.
void CairoPainter::drawGlyph(Glyph glyph, Point origin, double em) {
    const Transform toDevice = toPixels();
    const Transform placing{em, 0, 0, em, origin.x, origin.y};
    if (em <= 0 || placing.isFlat()) return;

    if (!isPlain(toDevice) || em * toDevice.xx > maxStampEmPixels) {
        save();
        transform(placing);
        addPath(cairo, fonts.outline(glyph));
        cairo_fill(cairo);
        return restore();
    }

    // The baseline lies on a pixel's edge, for sharpness; across, finer steps keep the letters evenly spaced.
    const Point at = toDevice.apply(origin);
    // With 4 steps to a pixel, 10.3 becomes 41 steps: pixel 10 and step 1. Since 10.9 becomes 44
    // steps, it moves on to pixel 11 and step 0. Rounding down keeps the step from being negative
    // left of 0 as well.
    const double steps = nearest(at.x * Stamps::stepsPerPixel);
    const double x = std::floor(steps / Stamps::stepsPerPixel);
    const Stamp& stamp = stamps.glyph(glyph, em * toDevice.xx, static_cast<int>(steps - x * Stamps::stepsPerPixel));
    if (!stamp.image) return;
    const InPixels inPixels{cairo};
    cairo_mask_surface(cairo, stamp.image.get(), x + stamp.offset.x, nearest(at.y) + stamp.offset.y);
}

void CairoPainter::drawEmojiGlyph(Glyph glyph, Rect square) {
    const Transform toDevice = toPixels();
    // The root of the determinant is the scale even when the view is turned: 20 units at scale 1.5
    // make 30 pixels.
    const double side = nearest(square.width * std::sqrt(std::abs(toDevice.determinant())));
    if (side < 1) return;
    const Stamp& stamp = stamps.emoji(glyph, static_cast<int>(side));
    if (!stamp.image) return;
    if (!isPlain(toDevice)) return stretch(cairo, stamp.image.get(), square, CAIRO_FILTER_BILINEAR);

    // Rounding both edges alike keeps the side whole: 31 pixels around 100 run from 84.5 to 115.5,
    // and become 85 to 116.
    const Rect box = onWholePixels(Rect::around(toDevice.apply(square.centre()), {side, side}));
    const InPixels inPixels{cairo};
    stretch(cairo, stamp.image.get(), box, CAIRO_FILTER_BILINEAR);
}

} // namespace quorbix
