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

/// quorbix/ in the user's folder for data. Throws std::runtime_error if the user has no home.
std::filesystem::path defaultDataFolder();

} // namespace quorbix
