// One level of SPELLING FAST, from "GET READY" to its eighth word or its last life.
#pragma once

#include "games/spelling/spelling_bar.hpp"
#include "games/spelling/spelling_clip.hpp"
#include "games/spelling/spelling_list.hpp"
#include "games/spelling/spelling_widgets.hpp"
#include "games/spelling/verdict_screen.hpp"
#include "ui/lives_row.hpp"

namespace quorbix {

class SpellingFastLevel : public Node {
public:
    /// `review` holds the right spellings of the level's words, one a line. With no lives left, the level is failed.
    using Ending = std::function<void(int lives, const std::string& review)>;

    SpellingFastLevel(Node& parent, SpellingClip& holder, const SpellingList& table, int level, Ending ending);

private:
    void nextWord();
    void tapMe(bool saysRight);
    void miss();
    void end();

    SpellingClip& game;
    const SpellingList& rows;
    const Millis speed; ///< the time for one word
    Ending ended;
    LivesRow& hearts;
    SpellingCard& card;
    Pill& counterView;
    SpellingBar& bar;
    VerdictButtons& answers;
    VerdictMark& tick;
    std::string review;
    int counter = 0;
    bool correct = true;
};

} // namespace quorbix
