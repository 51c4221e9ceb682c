// What the pieces of the tile boards look like. A piece's kind is its place in its set.
#pragma once

#include "stage/node.hpp"

#include <span>

namespace quorbix {

struct PieceArt {
    std::string_view look;
    void (*paint)(Painter&, Rect box, const PieceArt&);
    Color color;
    std::string_view emblem{};
};

using PieceSet = std::span<const PieceArt>;

/// In a colour-blind set each kind has a shape of its own.
namespace piece_sets {
PieceSet hearts(bool colorBlind);
PieceSet colonies(bool colorBlind);
PieceSet dots(bool colorBlind);
PieceSet jungle();
PieceSet crystals();

PieceSet winter();
inline constexpr int gift = 1;

PieceSet bubbles();
inline constexpr int bonusBubble = 4;
} // namespace piece_sets

/// The colour under each board's pieces, which its how-to picture shares.
namespace piece_trays {
inline constexpr Color hearts{0xFFF4F2};
inline constexpr Color colonies{0x2B1A12};
inline constexpr Color dots{0x0F162E};
inline constexpr Color jungle{0x0A2E20};
inline constexpr Color winter{0x101D45};
inline constexpr Color bubbles{0x072847};
inline constexpr Color wall{0x1E1310};
} // namespace piece_trays

/// The bare picture of a piece, for debris and for boards that need no more.
Node& addPieceFace(Node& parent, std::string name, Rect box, const PieceArt& art);

Path heartOutline(Rect box);

} // namespace quorbix
