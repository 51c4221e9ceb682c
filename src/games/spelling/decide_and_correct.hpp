// DECIDE & CORRECT: say whether a word is spelt right and, if it is not, pick its right spelling.
#pragma once

#include "games/common/deck.hpp"
#include "games/spelling/falling_count.hpp"
#include "games/spelling/spelling_clip.hpp"
#include "games/spelling/spelling_list.hpp"
#include "games/spelling/spelling_widgets.hpp"
#include "ui/clock.hpp"
#include "ui/effects.hpp"
#include "ui/lives_row.hpp"

namespace quorbix {

class DecideAndCorrect final : public SpellingClip {
public:
    DecideAndCorrect(Node& parent, AppShell& appShell);

private:
    void showNextWord();
    void checkCorrect(bool saysRight);
    void misjudge(Score cost);
    void beginPick();
    void checkWord(OptionCard& form);
    void payCount(Sound sound);
    void countRunOut();

    Deck<SpellingRow> rows;
    Clock& clock;
    LivesRow& hearts;
    FallingCount& count;
    AnswerMark& tick;
    AnswerMark& pickTick;
    std::string answer;
    std::vector<std::string> forms; ///< the first is the one to decide on
};

} // namespace quorbix
