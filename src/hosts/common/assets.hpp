// Finds the folder of fonts, tables and settings that comes with the program.
#pragma once

#include <filesystem>

namespace quorbix {

/// assets/ beside the executable, or ../share/quorbix once installed. Throws std::runtime_error if neither is there.
std::filesystem::path findAssets();

} // namespace quorbix
