// The layout of dictionary.bin, shared by the tool that writes it and the class that reads it.
//
// The file is a row of 32-bit cells in the machine's byte order: a header, then the nodes of a letter tree in which
// equal branches are stored once. A node is one cell that holds a bit for each letter that may follow and the flags
// below, and then one cell for each of those letters, in alphabetical order, with the position of its node.
// A node always stands after the nodes that it leads to.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorbix::dictionary_format {

using Cell = std::uint32_t;

/// "QXD1". The digit changes with the layout.
constexpr Cell signature = 0x31445851;

// The cells of the header.
constexpr std::size_t signatureAt = 0;
constexpr std::size_t cellCountAt = 1;
constexpr std::size_t rootAt = 2;
constexpr std::size_t headerCells = 3;

constexpr Cell wordFlag = 1U << 26;
constexpr Cell familiarFlag = 1U << 27;
constexpr Cell leadsToFamiliarFlag = 1U << 28;

/// The bit that stands for a letter of either case, or 0 for any other character.
constexpr Cell letterBit(char letter) {
    if (letter >= 'A' && letter <= 'Z') return 1U << (letter - 'A');
    if (letter >= 'a' && letter <= 'z') return 1U << (letter - 'a');
    return 0;
}

} // namespace quorbix::dictionary_format
