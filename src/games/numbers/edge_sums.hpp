// ZIDO ZIZEV: break a board open from its edge with chains of tiles that add up to the target.
#pragma once

#include "games/numbers/edge_board.hpp"
#include "games/numbers/number_clip.hpp"
#include "ui/effects.hpp"

namespace quorbix {

class EdgeSums final : public NumberClip {
public:
    EdgeSums(Node& parent, AppShell& appShell);

private:
    void generateNumber();
    void clickTile(NumberTile& tile);
    void completeChain(bool earnsBonus);
    void addSparkle(const NumberTile& tile);
    void erase();

    Clock& clock;
    Label& tfNumber;
    AnswerMark& mcTick;
    EdgeBoard& board;
    std::vector<NumberTile*> chain;
    /// Of the tile that began the chain, even if that has been taken back since.
    int chainColor = NumberTile::noColor;
    int target = 0;
};

} // namespace quorbix
