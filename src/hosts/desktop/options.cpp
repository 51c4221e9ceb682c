/*
 * Reads the command line and settles where data is kept. Bad input ends in a std::runtime_error
 * whose text names the option or variable at fault.
 */
#include "hosts/desktop/options.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace quorbix {

// A repeated option keeps its last value, and reading goes on after --help, so a later unknown
// option still throws.
Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Moves the shared index on to the next argument, so the loop does not read the value as
        // an option. A missing, empty or dashed one is refused: "--data --help" throws rather than
        // naming a folder.
        const auto value = [&] {
            if (++i < arguments.size() && !arguments[i].empty() && !arguments[i].starts_with("--")) return arguments[i];
            throw std::runtime_error{fmt::format("{} needs a value (try --help)", option)};
        };
        if (option == "--data") {
            options.dataFolder = value();
        } else if (option == "--server") {
            options.server = value();
        } else if (option == "--version") {
            options.wantsVersion = true;
        } else if (option == "--help") {
            options.wantsHelp = true;
        } else {
            throw std::runtime_error{fmt::format("unknown option \"{}\" (try --help)", option)};
        }
    }
    return options;
}

void makeDataFolder(const std::filesystem::path& folder) {
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    // The error of the attempt is ignored: what counts is whether a folder is there now.
    if (!std::filesystem::is_directory(folder, failed)) {
        throw std::runtime_error{fmt::format("--data {:?} is not a folder and cannot be made one", folder.string())};
    }
}

std::filesystem::path defaultDataFolder() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path{value ? value : ""};
    };
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "quorbix";
    if (const auto home = folderIn("HOME"); !home.empty()) return home / ".local" / "share" / "quorbix";
    throw std::runtime_error{"HOME is not set: name a folder for the scores with --data DIR"};
}

} // namespace quorbix
