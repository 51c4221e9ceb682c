// RUVU ZIRIV: tap the result of each addition while the board fills up with tiles.
#pragma once

#include "games/numbers/formula.hpp"
#include "games/numbers/number_clip.hpp"
#include "ui/effects.hpp"
#include "ui/tile.hpp"

namespace quorbix {

class SumFlood final : public NumberClip {
public:
    SumFlood(Node& parent, AppShell& appShell);

private:
    struct Entry {
        Formula addition;
        int cell = 0;
    };

    void initStart();
    /// Puts a tile on the first empty cell. False if the board floods instead, which ends the game.
    bool fill();
    void askAddition();
    void pressTile(Tile& tile, const Entry& pressed);

    LivesRow& hearts;
    Label& tfWord;
    AnswerMark& mcTick;
    Node& board;
    /// The cells, in the order in which they are filled.
    std::vector<int> order;
    std::vector<Entry> tiles;
    int expected = 0;
    int rightAnswers = 0;
};

} // namespace quorbix
