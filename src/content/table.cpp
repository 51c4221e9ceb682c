/*
 * Reads a content file whole and cuts it into lines, then cells, with the same split function for
 * both.
 */
#include "content/table.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quorbix {
namespace {

// Gives one piece more than there are separators, so empty cells keep their place: "a", tab, tab,
// "b" gives three cells with an empty one between.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

} // namespace

Table parseTable(std::string_view text) {
    Table table;
    for (std::string& line : split(text, '\n')) {
        // The carriage return goes first, or a blank line with a Windows ending would count as a
        // row.
        if (line.ends_with('\r')) line.pop_back();
        if (!isBlank(line) && !line.starts_with('#')) table.push_back(split(line, '\t'));
    }
    return table;
}

Table readTable(const std::filesystem::path& file) {
    const std::ifstream stream{file, std::ios::binary};
    if (!stream) throw std::runtime_error{"cannot read the table " + file.string()};

    std::ostringstream text;
    text << stream.rdbuf();
    return parseTable(text.view());
}

} // namespace quorbix
