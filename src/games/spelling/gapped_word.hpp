// A word on tiles, some of which turn into gaps. It reads as one text, with "_" for a gap.
#pragma once

#include "ui/tile.hpp"

namespace quorbix {

class GappedWord : public Node {
public:
    GappedWord(Node& parent, Rect box, std::string letters);

    void makeGap(std::size_t position);
    void showRightLetter(std::size_t position);
    /// Highlights a gap, with or without its number from 1.
    void setHigh(std::size_t position, bool showsNumber);
    void removeHigh() { high.remove(); }

    Description describe() const override;

private:
    const std::string word;
    std::string shown;
    std::vector<Tile*> tiles;
    Ref<Card> high;
};

} // namespace quorbix
