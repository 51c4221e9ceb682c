// JUNGLE COLLAPSE: link three or more alike against the clock, and catch the bonus that wanders over the board.
#pragma once

#include "games/arcade/boards/board_effects.hpp"
#include "games/arcade/boards/chain_draw_engine.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"

namespace quorbix {

class JungleCollapse final : public GameClip {
public:
    struct Bonus {
        const char* text;
        int factor = 1;
        Score points = 0;
    };

    JungleCollapse(Node& parent, AppShell& appShell);

private:
    ChainDrawEngine& addBoard();
    void startLimit();
    void stopDrawing(const DrawnChain& chain, Point at);
    void checkChain(int length);
    void showRecord();
    /// Pays the bonus if it is on the chain, and tells the factor on the chain's points.
    int collectBonus(const DrawnChain& chain);
    void awaitBonus(Millis atLeast);
    void setBonus();

    Node& scene;
    Pill& mcLimit;
    ChainDrawEngine& board;
    FlyingPoints& mcBonus;
    FlyingPoints& mcScore;
    Clock& clock;

    /// The length that earns the next record bonus.
    int longest = 5;
    /// Stands on its piece, and goes with it.
    Ref<Node> bonusBadge;
    Bonus bonus{};
};

} // namespace quorbix
