// The words that the games accept, and the narrower set that they may ask for.
#pragma once

#include "content/dictionary_format.hpp"
#include "content/mapped_file.hpp"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorbix {

/// British and American English, in the letters A to Z of either case. A word is "familiar" if any player can be
/// expected to know it, both countries spell it alike, and it is fit to be shown to a child.
class Dictionary {
    using Cell = dictionary_format::Cell;

public:
    /// The beginning of some word, for solvers that add one letter at a time. Valid while its dictionary lives.
    class Cursor {
    public:
        /// The place one letter further on, or nothing if no word goes on that way.
        std::optional<Cursor> next(char letter) const;

        bool isWord() const { return has(dictionary_format::wordFlag); }
        bool isFamiliar() const { return has(dictionary_format::familiarFlag); }

        /// Whether the letters so far are a familiar word or the beginning of one.
        bool leadsToFamiliar() const { return has(dictionary_format::leadsToFamiliarFlag); }

    private:
        friend class Dictionary;
        Cursor(std::span<const Cell> index, Cell position) : cells{index}, node{position} {}

        bool has(Cell bit) const { return (cells[node] & bit) != 0; }

        std::span<const Cell> cells;
        Cell node;
    };

    /// Maps an index that quorbix-content wrote. Throws std::runtime_error if it is absent, cut off or no index.
    explicit Dictionary(const std::filesystem::path& indexFile);

    bool isWord(std::string_view letters) const;
    bool isFamiliar(std::string_view letters) const;

    /// The place before the first letter.
    Cursor root() const;

    /// Every familiar word of minLength to maxLength letters, in upper case and alphabetical order.
    std::vector<std::string> familiarWords(int minLength, int maxLength) const;

private:
    std::optional<Cursor> find(std::string_view letters) const;

    MappedFile file;
    std::span<const Cell> cells;
};

} // namespace quorbix
