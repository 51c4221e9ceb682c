// Reads picture files.
#pragma once

#include "platform/painter.hpp"

#include <optional>
#include <string_view>

namespace quorbix {

inline constexpr int maxPictureSide = 2048;

/// Nothing when the bytes are no PNG or JPEG file, or a side of the picture is longer than `maxPictureSide` pixels.
std::optional<Bitmap> decodePicture(std::string_view bytes);

} // namespace quorbix
