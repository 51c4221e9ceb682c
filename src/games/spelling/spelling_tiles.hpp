// SPELLING TILES: a falling stack of pairs, in whose bottom row the player taps the right spelling.
#pragma once

#include "games/common/deck.hpp"
#include "games/spelling/spelling_clip.hpp"
#include "games/spelling/spelling_list.hpp"
#include "ui/clock.hpp"
#include "ui/effects.hpp"
#include "ui/lives_row.hpp"

namespace quorbix {

class SpellingTiles final : public SpellingClip {
public:
    SpellingTiles(Node& parent, AppShell& appShell);

private:
    void setWord(std::size_t row);
    void clickTile(std::size_t row, const Node& tile, bool isRight);
    void fallDown();

    Deck<SpellingRow> words;
    Clock& clock;
    LivesRow& hearts;
    AnswerMark& tick;
    Button& help;
    std::vector<Node*> rows;
    std::size_t which = 0; ///< the row that is at the bottom now
    bool allow = true;
};

} // namespace quorbix
