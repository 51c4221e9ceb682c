/*
 * Looks words up in the mapped letter tree without unpacking it. A Cursor is a position in the
 * cells, and each lookup starts at the root and takes one step per letter; the flags of the cell
 * it ends on give the answer. The header is checked on opening, the links only on the way.
 */
#include "content/dictionary.hpp"

#include <bit>
#include <stdexcept>

namespace quorbix {
namespace {

namespace format = dictionary_format;

// The division drops any odd bytes at the end that do not fill a cell.
std::span<const format::Cell> asCells(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const format::Cell*>(bytes.data()), bytes.size() / sizeof(format::Cell)};
}

// The stored cell count must match the size of the file, which shows up one that was cut off. The
// size is tested first, so that the header cells can be read.
bool hasSoundHeader(std::span<const format::Cell> cells) {
    return cells.size() > format::headerCells && cells[format::signatureAt] == format::signature &&
           cells[format::cellCountAt] == cells.size() && cells[format::rootAt] < cells.size();
}

// Adds a word before the longer ones that begin with it and tries letters from A to Z, which gives
// alphabetical order. Branches without a familiar word are cut at once.
void collectFamiliar(Dictionary::Cursor cursor, const std::string& letters, int minLength, int maxLength,
                     std::vector<std::string>& words) {
    if (std::ssize(letters) > maxLength || !cursor.leadsToFamiliar()) return;
    if (std::ssize(letters) >= minLength && cursor.isFamiliar()) words.push_back(letters);

    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (const auto next = cursor.next(letter))
            collectFamiliar(*next, letters + letter, minLength, maxLength, words);
    }
}

} // namespace

// A link must point below its own node, so each step goes down and no damaged file can lead a walk
// in circles.
std::optional<Dictionary::Cursor> Dictionary::Cursor::next(char letter) const {
    const Cell bit = format::letterBit(letter);
    if (!has(bit)) return std::nullopt;

    // Links are stored only for letters that occur, so the count of lower letter bits is the
    // index. With A, C and T present, T has two before it and its link is at node + 3. The flags
    // lie above the letter bits and are not counted.
    const auto earlierLetters = static_cast<std::size_t>(std::popcount(cells[node] & (bit - 1)));
    const std::size_t link = node + 1 + earlierLetters;
    // Links are checked as they are followed, since checking them all on opening would read the whole file.
    if (link >= cells.size() || cells[link] >= node) return std::nullopt;
    return Cursor{cells, cells[link]};
}

// The cells view the mapped bytes, so file must stay declared before cells.
Dictionary::Dictionary(const std::filesystem::path& indexFile) : file{indexFile}, cells{asCells(file.bytes())} {
    if (!hasSoundHeader(cells)) throw std::runtime_error{indexFile.string() + " is damaged or is no dictionary"};
}

bool Dictionary::isWord(std::string_view letters) const {
    const auto cursor = find(letters);
    return cursor && cursor->isWord();
}

bool Dictionary::isFamiliar(std::string_view letters) const {
    const auto cursor = find(letters);
    return cursor && cursor->isFamiliar();
}

Dictionary::Cursor Dictionary::root() const { return {cells, cells[format::rootAt]}; }

std::vector<std::string> Dictionary::familiarWords(int minLength, int maxLength) const {
    std::vector<std::string> words;
    collectFamiliar(root(), "", minLength, maxLength, words);
    return words;
}

// No letters give the root, and a character outside A to Z ends the search with nothing.
std::optional<Dictionary::Cursor> Dictionary::find(std::string_view letters) const {
    std::optional<Cursor> cursor = root();
    for (const char letter : letters) {
        cursor = cursor->next(letter);
        if (!cursor) break;
    }
    return cursor;
}

} // namespace quorbix
