// 4 WORDS 1 RIGHT and 4 WORDS 1 WRONG: fifteen rounds of finding the odd one out among four words.
#pragma once

#include "games/spelling/falling_count.hpp"
#include "games/spelling/spelling_clip.hpp"
#include "games/spelling/spelling_list.hpp"
#include "games/spelling/spelling_widgets.hpp"
#include "ui/effects.hpp"
#include "ui/lives_row.hpp"

namespace quorbix {

class FourWords final : public SpellingClip {
public:
    enum class Wanted { RightSpelling, Misspelling };

    FourWords(Node& parent, AppShell& appShell, Wanted oddOneOut);

private:
    void showOptions();
    void checkWord(OptionCard& option, bool isAnswer);
    void timeOut();

    const SpellingList rows;
    const Wanted wanted;
    LivesRow& hearts;
    FallingCount& count;
    AnswerMark& tick;
    Ref<Pill> roundView;
    int current = 0;
};

} // namespace quorbix
