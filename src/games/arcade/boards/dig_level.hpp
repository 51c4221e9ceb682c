// One level of ZUVARUDE VEDI: a wall of blocks, five diamonds behind it, a target and a limit of digs.
#pragma once

#include "games/arcade/boards/board_effects.hpp"
#include "games/common/crush_board.hpp"
#include "shell/game_clip.hpp"

namespace quorbix {

class DigLevel final : public Node {
public:
    struct Goal {
        int level;
        int total;
        int limitdigs;
        /// The last level ends as soon as its target is reached.
        bool isLast;
    };

    struct Hooks {
        /// Called as soon as the level has ended with its target reached.
        Action won;
        /// Called once the player has had time to see the outcome.
        std::function<void(bool won)> over;
    };

    /// The points go straight to the game's score.
    DigLevel(Node& parent, GameClip& owner, Goal levelGoal, Hooks gameHooks);

private:
    Node& addBlanks();
    void clickBlock(Cell cell);
    void clickHammer(Node& diamond);
    void addScore(Score points, Point at);
    void reachTarget(Point at);
    void decreaseBomb();
    void showCounts();
    void runOutOfDigs();
    void runOutOfMoves();
    void endLevel(const BoardBanner::Message& ifLost);

    GameClip& game;
    Goal goal;
    Hooks hooks;

    int removed = 0;
    int bombs = 0;
    bool completed = false;
    bool end = false;

    Pill& numberDisplay;
    Pill& tfDigs;
    Node& blanks;
    CrushBoard& board;
    Node& debris;
    BoardBanner& mcCombo;
    FlyingPoints& mcScore;
    BoardBanner& efekt2;
};

} // namespace quorbix
