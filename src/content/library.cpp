/*
 * Turns names into files under the assets folder and reads them on request. Tables are parsed anew
 * at each call, while the dictionary is mapped once and kept.
 */
#include "content/library.hpp"

#include <stdexcept>
#include <utility>

namespace quorbix {

Library::Library(std::filesystem::path assetsFolder) : assets{std::move(assetsFolder)} {}

Table Library::table(std::string_view name) const { return readTable(tableFile(name)); }

std::vector<std::string> Library::column(std::string_view name, std::size_t index) const {
    std::vector<std::string> cells;
    // The table is a temporary that belongs to this loop, so its cells can be moved out instead of
    // copied.
    for (Row& row : table(name)) {
        if (index >= row.size()) throw std::runtime_error{"a row is too short in " + tableFile(name).string()};
        cells.push_back(std::move(row[index]));
    }
    return cells;
}

bool Library::has(std::string_view name) const { return std::filesystem::is_regular_file(tableFile(name)); }

const Dictionary& Library::dictionary() const {
    // If the dictionary cannot be opened, the pointer stays empty and the next call tries again.
    if (!mappedDictionary) mappedDictionary = std::make_unique<const Dictionary>(assets / "dictionary.bin");
    return *mappedDictionary;
}

std::filesystem::path Library::tableFile(std::string_view name) const {
    return assets / "content" / (std::string{name} + ".tsv");
}

} // namespace quorbix
