// The text form in which all content is written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorbix {

/// The cells of one line. The rows of a table may differ in length.
using Row = std::vector<std::string>;

/// The rows of a content file, in the order in which they are written.
using Table = std::vector<Row>;

/// Cuts text into rows at line ends and into cells at tabs. Skips blank lines and those that begin with '#'.
Table parseTable(std::string_view text);

/// Reads and parses a file. Throws std::runtime_error if it cannot be opened.
Table readTable(const std::filesystem::path& file);

} // namespace quorbix
