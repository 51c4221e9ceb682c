/*
 * Packs sorted words into one array of cells, in which each node is a cell of flags and letter
 * bits followed by the positions of its children. Children are written before their parent, and
 * equal nodes only once, so words share endings as well as beginnings. The header is filled in
 * last, when the root's position and the total size are known.
 */
#include "dictionary_index.hpp"

#include "content/dictionary_format.hpp"

#include <algorithm>
#include <map>
#include <vector>

namespace quorbix {
namespace {

namespace format = dictionary_format;
using format::Cell;

/// Writes the letter tree from its leaves up, so that a node can be compared with all that were written before.
class IndexBuilder {
public:
    explicit IndexBuilder(std::span<const ListedWord> words) : cells(format::headerCells) {
        const Cell root = addBranch(words, 0);
        cells[format::signatureAt] = format::signature;
        cells[format::cellCountAt] = static_cast<Cell>(cells.size());
        cells[format::rootAt] = root;
    }

    std::string bytes() const { return {reinterpret_cast<const char*>(cells.data()), cells.size() * sizeof(Cell)}; }

private:
    /// Adds what follows the first `depth` letters, which these words share, and returns its position.
    Cell addBranch(std::span<const ListedWord> words, std::size_t depth) {
        std::vector<Cell> node{0};
        // In alphabetical order a word stands before all that continue it, so only the first can
        // end at this depth.
        if (!words.empty() && words.front().letters.size() == depth) {
            node.front() = format::wordFlag;
            if (words.front().familiar) node.front() |= format::familiarFlag | format::leadsToFamiliarFlag;
            words = words.subspan(1);
        }
        for (auto first = words.begin(); first != words.end();) {
            const char letter = first->letters[depth];
            const auto last = std::partition_point(
                first, words.end(), [&](const ListedWord& word) { return word.letters[depth] == letter; });
            const Cell child = addBranch({first, last}, depth + 1);
            // The child's first cell passes its flag up, so a node has it if any word at or below
            // it is familiar.
            node.front() |= format::letterBit(letter) | (cells[child] & format::leadsToFamiliarFlag);
            node.push_back(child);
            first = last;
        }
        return addOnce(node);
    }

    Cell addOnce(const std::vector<Cell>& node) {
        // Children are already unique, so equal cells mean equal subtrees. With "cat", "cats",
        // "dog" and "dogs", all equally familiar, the nodes after "cat" and "dog" are the same,
        // and the second gets the position of the first.
        const auto [entry, isNew] = positions.try_emplace(node, static_cast<Cell>(cells.size()));
        if (isNew) cells.insert(cells.end(), node.begin(), node.end());
        return entry->second;
    }

    std::vector<Cell> cells;
    std::map<std::vector<Cell>, Cell> positions;
};

} // namespace

std::string buildDictionaryIndex(std::span<const ListedWord> words) { return IndexBuilder{words}.bytes(); }

} // namespace quorbix
