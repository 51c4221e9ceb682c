/*
 * Looks for the assets relative to the executable, not to the working directory, and prefers a
 * folder beside it to the installed one.
 */
#include "hosts/common/assets.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace quorbix {

std::filesystem::path findAssets() {
    // On Linux this link leads to the running program's own file.
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::filesystem::path beside = home / "assets";
    std::filesystem::path installed = home.parent_path() / "share" / "quorbix";
    if (is_directory(beside)) return beside;
    if (is_directory(installed)) return installed;
    throw std::runtime_error{fmt::format("no assets in {} or {}", beside.string(), installed.string())};
}

} // namespace quorbix
