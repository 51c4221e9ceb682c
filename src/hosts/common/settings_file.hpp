// Reads the settings file, which docs/settings.md describes.
#pragma once

#include "platform/settings.hpp"

#include <filesystem>
#include <string_view>

namespace quorbix {

/// Throws std::runtime_error, with one line that names the file and the fault.
Settings loadSettings(const std::filesystem::path& file);

/// Sends the requests of every web service to one address. Throws std::runtime_error unless it is http or https.
void useServer(Settings& settings, std::string_view url);

} // namespace quorbix
