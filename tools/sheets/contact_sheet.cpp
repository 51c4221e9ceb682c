/*
 * Lays out pictures in a grid on one dark bitmap and saves it as a PNG. writeContactSheet takes
 * the cell size from the first picture, then goes through the exposures in order, copying each
 * picture into its cell and a freshly painted caption strip right below it. Pixels are copied
 * unscaled, and only the finished sheet goes to cairo for encoding.
 */
#include "sheets/contact_sheet.hpp"

#include "hosts/common/canvas.hpp"

#include <cairo.h>

namespace quorbix {
namespace {

constexpr int gap = 8;
constexpr int captionHeight = 24;
constexpr Color paper{0x303030};
constexpr Color ink{0xFFFFFF};

Bitmap captionOf(const Exposure& exposure, CairoTypesetter& typesetter) {
    Canvas canvas{typesetter, 1};
    canvas.paint([&](Painter& painter, Rect area) {
        painter.fillRect(area, {}, paper);
        painter.drawText(*typesetter.layOut(exposure.caption, {.size = 14}, 0, Align::Left, {}), {0, 3}, ink);
    });
    // Only the height is cut: rows are stored from the top, so paste reads the first 24 and
    // ignores the pixels after them.
    Bitmap strip = canvas.bitmap();
    strip.height = captionHeight;
    return strip;
}

// Columns past `width` are cut off but rows are not, so the caller must leave room for them below
// y.
void paste(Bitmap& sheet, const Bitmap& picture, std::ptrdiff_t x, std::ptrdiff_t y, int width) {
    for (std::ptrdiff_t row = 0; row < picture.height; ++row) {
        std::copy_n(picture.pixels.begin() + row * picture.width, std::min(width, picture.width),
                    sheet.pixels.begin() + (y + row) * sheet.width + x);
    }
}

// Cairo borrows the pixels rather than copying them, so the bitmap has to outlive the surface.
void writePng(Bitmap& bitmap, const std::filesystem::path& file) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_RGB24,
                                            bitmap.width, bitmap.height, bitmap.width * 4),
        cairo_surface_destroy};
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error{"cannot write " + file.string()};
    }
}

} // namespace

void writeContactSheet(const std::filesystem::path& file, const std::vector<Exposure>& exposures, int columns,
                       CairoTypesetter& typesetter) {
    const int count = static_cast<int>(exposures.size());
    const int width = exposures.front().picture.width;
    const int height = exposures.front().picture.height;

    // Eight exposures in 6 columns make (8 + 5) / 6 = 2 rows; with fewer than 6, the sheet is only
    // as wide as they need.
    Bitmap sheet{gap + std::min(columns, count) * (width + gap),
                 gap + (count + columns - 1) / columns * (height + captionHeight + gap)};
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, paper.rgb);
    for (int index = 0; index < count; ++index) {
        const int x = gap + index % columns * (width + gap);
        const int y = gap + index / columns * (height + captionHeight + gap);
        paste(sheet, exposures[index].picture, x, y, width);
        paste(sheet, captionOf(exposures[index], typesetter), x, y + height, width);
    }
    writePng(sheet, file);
}

} // namespace quorbix
