// What the command line asks for.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorbix {

struct Options {
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::string> server;
    bool wantsHelp = false;
    bool wantsVersion = false;
};

inline constexpr std::string_view usage = R"(Usage: quorbix [OPTION]...
Short word, quiz, number and arcade games.

  --data DIR    keep scores and saved rounds in DIR (default: ~/.local/share/quorbix)
  --server URL  send web requests to this server, whatever the settings file says
  --version     print the version and exit
  --help        print this text and exit
)";

/// The arguments after the program's name. Throws std::runtime_error, with one line on what is wrong.
Options parseOptions(std::span<const std::string_view> arguments);

/// Makes the folder that --data names, if it is missing. Throws std::runtime_error if it is no folder and cannot be
/// made one. A folder that is there is taken as it is, even if it cannot be written.
void makeDataFolder(const std::filesystem::path& folder);

/// quorbix/ in the user's folder for data. Throws std::runtime_error if the user has no home.
std::filesystem::path defaultDataFolder();

} // namespace quorbix
