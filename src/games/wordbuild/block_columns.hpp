// Six columns of letter blocks that stand on a bottom line, and close up when blocks are taken out of them.
#pragma once

#include "games/wordbuild/word_tile.hpp"
#include "ui/layout.hpp"

namespace quorbix {

/// The columns are "a" to "f", and each of their blocks is a "block".
class BlockColumns : public Node {
public:
    static constexpr int count = 6;
    /// The blocks that a column holds below the top line.
    static constexpr int capacity = 9;

    /// `headroom` is the part of the box above the top line.
    BlockColumns(Node& parent, Rect box, double headroom, std::function<void(WordTile&)> onTap);

    static std::string nameOf(int column) { return {static_cast<char>('a' + column)}; }

    /// Puts a block on top of the column at once.
    WordTile& stack(int column, char letter, TileSuit suit = TileSuit::None);
    /// The same, but it is seen to fall, and `overflow` is called if it comes to rest across the top line.
    void drop(int column, char letter, const Action& overflow);
    /// Bursts these blocks, and tells which columns they came from, from left to right.
    std::vector<int> takeOut(const std::vector<WordTile*>& blocks);

    /// From the bottom up.
    std::string letters(int column) const;

private:
    Rect slotBox(std::size_t slot) const;
    void explode(const WordTile& block);

    std::function<void(WordTile&)> tapped;
    double pitch;
    std::array<Node*, count> lanes{};
    std::array<std::vector<WordTile*>, count> columns;
    Ref<Node> explosionHolder;
};

} // namespace quorbix
