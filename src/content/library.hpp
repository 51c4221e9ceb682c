// Where the games get their tables and the dictionary.
#pragma once

#include "content/dictionary.hpp"
#include "content/table.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorbix {

/// The assets folder that the build packs. Nothing in it is read until it is asked for.
class Library {
public:
    explicit Library(std::filesystem::path assetsFolder);

    /// Reads a table anew: "quiz/easter" is content/quiz/easter.tsv. Throws std::runtime_error if it is absent.
    Table table(std::string_view name) const;

    /// One cell of each row of a table. Throws std::runtime_error if the table is absent or a row is too short.
    std::vector<std::string> column(std::string_view name, std::size_t index = 0) const;

    /// Whether there is a table of that name.
    bool has(std::string_view name) const;

    /// Mapped on first use.
    const Dictionary& dictionary() const;

    const std::filesystem::path& folder() const { return assets; }

private:
    std::filesystem::path tableFile(std::string_view name) const;

    std::filesystem::path assets;
    mutable std::unique_ptr<const Dictionary> mappedDictionary;
};

} // namespace quorbix
