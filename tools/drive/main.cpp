// quorbix-drive: runs the app without a window, by the commands on its standard input.
#include "content/library.hpp"
#include "drive/commands.hpp"
#include "hosts/common/assets.hpp"
#include "hosts/common/settings_file.hpp"
#include "hosts/headless/parse_number.hpp"

#include <iostream>

namespace quorbix {
namespace {

constexpr std::string_view usage =
    "usage: quorbix-drive [--seed N] [--date YYYY-MM-DD] [--data DIR] [--server URL] [--scale F]";

// What the command line sets. The settings inside app are not among it: drive loads them from the
// asset folder.
struct Arguments {
    HeadlessApp::Options app;
    double scale = 1;
};

Date parseDate(std::string_view text) {
    // The length and dashes are checked first, so the substr calls below stay in range. In
    // "2023-02-30" each number is within its limits, and only ok() finds that there is no such
    // day.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        const auto date = std::chrono::year{parseNumber(text.substr(0, 4), 1, 9999)} /
                          parseNumber(text.substr(5, 2), 1, 12) / parseNumber(text.substr(8), 1, 31);
        if (date.ok()) return date;
    }
    throw std::runtime_error{fmt::format("\"{}\" is not a date", text)};
}

Arguments parseArguments(const std::vector<std::string_view>& words) {
    // Every option takes a value, so the words must come in pairs. If an option is repeated, the
    // last one counts.
    if (words.size() % 2 != 0) throw std::runtime_error{std::string{usage}};

    Arguments arguments;
    for (std::size_t next = 0; next < words.size(); next += 2) {
        const std::string_view option = words[next];
        const std::string_view value = words[next + 1];
        if (option == "--seed")
            arguments.app.seed = parseNumber<std::uint32_t>(value, 0, UINT32_MAX);
        else if (option == "--date")
            arguments.app.date = parseDate(value);
        else if (option == "--data")
            arguments.app.dataFolder = value;
        else if (option == "--server")
            arguments.app.server = value;
        else if (option == "--scale")
            arguments.scale = parseNumber(value, 0.1, 8.0);
        else
            throw std::runtime_error{std::string{usage}};
    }
    return arguments;
}

[[noreturn]] void drive(Arguments arguments) {
    const Library library{findAssets()};
    arguments.app.settings = loadSettings(library.folder() / "settings.json");
    HeadlessApp app{library, arguments.app};
    for (std::string line; std::getline(std::cin, line);) {
        // Lines that end in CR LF would otherwise carry the CR into the last argument.
        if (line.ends_with('\r')) line.pop_back();
        // The flush by endl is needed: a caller on a pipe may wait for this reply before it sends
        // more, and _Exit need not write out what is still buffered.
        std::cout << runCommand(app, line, arguments.scale) << std::endl;
    }
    // As a kill would, so that what the app has not flushed is lost.
    std::_Exit(0);
}

} // namespace
} // namespace quorbix

// The exit status is 0 when the input ends, set in drive, and 2 when an exception gets this far,
// such as for a bad option.
int main(int argc, char** argv) {
    try {
        quorbix::drive(quorbix::parseArguments({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::cerr << "quorbix-drive: " << error.what() << '\n';
        return 2;
    }
}
