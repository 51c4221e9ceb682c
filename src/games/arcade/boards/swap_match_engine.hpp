// A board on which two pressed neighbours change places, and runs of three go in cascades.
// From the second press until all has settled it takes no input.
#pragma once

#include "games/arcade/boards/piece_board.hpp"
#include "games/arcade/boards/run_search.hpp"

namespace quorbix {

class SwapMatchEngine : public PieceBoard {
public:
    struct Rules {
        Rect room;
        int rows;
        Color tray;
        PieceSet set;
        /// Draws a kind from a generator that is made for that one draw.
        int (*drawKind)(Random&);
        /// A kind that forms no run, and is collected by a press.
        std::optional<int> bonusKind{};
    };

    struct Hooks {
        /// The clock stands still while the board resolves.
        std::function<void(bool runs)> runClock;
        Action playRemovalSound;
        /// Throws the piece's debris, and tells its points.
        std::function<int(const BoardPiece&)> removed;
        Action fourAlike;
        Action swapFailed;
        std::function<void(Cell)> bonusCollected{};
    };

    SwapMatchEngine(Node& parent, Rules gameRules, Hooks gameHooks);

private:
    int drawKind() const;
    void clickMe(Cell cell);
    void choose(std::optional<Cell> cell);
    void changePos(Cell first, Cell second);
    void collectBonus(Cell cell);
    /// Starts to remove the runs on the board. False if there are none.
    bool checkPoints();
    void removeRuns(const std::vector<Cell>& listed);
    void moveDown();

    Rules rules;
    Hooks hooks;
    std::optional<Cell> chosen;
    bool allowPlay = true;
};

} // namespace quorbix
