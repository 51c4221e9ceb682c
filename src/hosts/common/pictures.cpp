/*
 * Decodes a PNG or JPEG held in memory into a bitmap whose colours are premultiplied by alpha. The
 * signature, the length and the size in the header are checked before the pixels are decoded, so
 * an oversized picture costs no large buffer. Each refusal returns nothing.
 */
#include "hosts/common/pictures.hpp"

#include <stb_image.h>

#include <limits>
#include <memory>

namespace quorbix {
namespace {

constexpr int channels = 4;

/// The decoder knows many more formats, none of which a server has reason to send.
bool isPngOrJpeg(std::string_view bytes) { return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8"); }

std::uint32_t premultiplied(const stbi_uc* rgba) {
    const std::uint32_t alpha = rgba[3];
    // Adding 127 rounds to the nearest: 201 at alpha 128 is 25728, and (25728 + 127) / 255 gives
    // 101, where plain division gives 100.
    const auto scaled = [&](int channel) { return (rgba[channel] * alpha + 127) / 255; };
    return alpha << 24 | scaled(0) << 16 | scaled(1) << 8 | scaled(2);
}

} // namespace

std::optional<Bitmap> decodePicture(std::string_view bytes) {
    if (!isPngOrJpeg(bytes) || bytes.size() > std::numeric_limits<int>::max()) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());

    Bitmap bitmap;
    if (!stbi_info_from_memory(data, length, &bitmap.width, &bitmap.height, nullptr)) return std::nullopt;
    if (bitmap.width > maxPictureSide || bitmap.height > maxPictureSide) return std::nullopt;

    // With four channels asked for, a picture without alpha comes out opaque.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded{
        stbi_load_from_memory(data, length, &bitmap.width, &bitmap.height, nullptr, channels), stbi_image_free};
    if (!decoded) return std::nullopt;

    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        bitmap.pixels[i] = premultiplied(decoded.get() + i * channels);
    }
    return bitmap;
}

} // namespace quorbix
