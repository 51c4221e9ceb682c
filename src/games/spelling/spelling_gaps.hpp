// SPELLING GAPS: a word is learnt, loses letters, and gets them back from the keyboard one at a time.
#pragma once

#include "games/spelling/gapped_word.hpp"
#include "games/spelling/spelling_clip.hpp"
#include "ui/clock.hpp"
#include "ui/effects.hpp"
#include "ui/keyboard.hpp"
#include "ui/lives_row.hpp"

namespace quorbix {

struct SpellingGapsRules {
    std::size_t maxLevels;
    /// So many gaps, asked from left to right. With none given, every letter is asked, in random order.
    std::optional<std::size_t> gapsNumber;
    std::size_t shortestWord = 0; ///< in letters
};

class SpellingGaps final : public SpellingClip {
public:
    SpellingGaps(Node& parent, AppShell& appShell, const SpellingGapsRules& gapRules);

private:
    Keyboard& addKeyboard();
    void chooseWord();
    void showLetters();
    void instruct(std::string_view picture, std::string text);
    void askGap();
    void typeChar(char letter);
    void completeWord();
    /// True while a life is left.
    bool decreaseLife();
    void showNextWord();

    const SpellingGapsRules rules;
    const std::vector<std::string> words;
    Clock& clock;
    LivesRow& hearts;
    Pill& roundView;
    Keyboard& keyboard;
    Button& btnTap;
    AnswerMark& tick;
    Ref<Node> info;
    Ref<GappedWord> wordView;
    std::vector<std::size_t> gaps; ///< still open, in the order in which they are asked
    std::size_t currentWord = 0;
};

} // namespace quorbix
