// Pictures of screens side by side, each over its caption.
#pragma once

#include "hosts/common/cairo_typesetter.hpp"

#include <string>

namespace quorbix {

struct Exposure {
    std::string caption;
    Bitmap picture; ///< of the whole stage
};

/// The pictures keep their pixels, in rows of `columns`.
void writeContactSheet(const std::filesystem::path& file, const std::vector<Exposure>& exposures, int columns,
                       CairoTypesetter& typesetter);

} // namespace quorbix
