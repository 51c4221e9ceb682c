// quorbix-content: makes the assets that come from installed packages and are never committed.

#include "dictionary_index.hpp"
#include "quotations.hpp"
#include "word_list.hpp"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view usage = "usage: quorbix-content dictionary SCOWL_DIR CONTENT_DIR OUT_FILE\n"
                                   "       quorbix-content quotations FORTUNES_DIR CONTENT_DIR OUT_FILE\n";

/// Replaces the file in one step, because a running app may have the old one mapped.
void replaceFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    const fs::path draft = file.string() + ".new";
    std::ofstream stream{draft, std::ios::binary};
    stream << bytes;
    stream.close();
    if (!stream) throw std::runtime_error{"cannot write " + draft.string()};
    fs::rename(draft, file);
}

/// Returns false if there is no such command.
bool run(std::string_view command, const fs::path& source, const fs::path& content, const fs::path& out) {
    if (command == "dictionary") {
        replaceFile(out, quorbix::buildDictionaryIndex(quorbix::chooseWords(source, content)));
        return true;
    }
    if (command == "quotations") {
        replaceFile(out, quorbix::buildQuotationTable(source, content));
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 4 && run(arguments[0], arguments[1], arguments[2], arguments[3])) return EXIT_SUCCESS;
        fmt::print(stderr, "{}", usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorbix-content: {}\n", error.what());
    }
    return EXIT_FAILURE;
}
