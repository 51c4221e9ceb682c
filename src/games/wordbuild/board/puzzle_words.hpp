// PUZZLE WORDS: ten rounds, in each of which the slots are filled with words from a wheel of letters.
#pragma once

#include "games/wordbuild/board/letter_wheel.hpp"
#include "games/wordbuild/board/word_slots.hpp"
#include "games/wordbuild/board/word_strip.hpp"
#include "ui/clock.hpp"

#include <set>

namespace quorbix {

class PuzzleWords final : public GameClip {
public:
    PuzzleWords(Node& parent, AppShell& appShell);

private:
    Clock& addClock();
    void nextRound();
    std::vector<std::string> drawWords();
    void setPlaying(bool playing);
    void judgeWord();
    void submitWord();
    void useHint();
    void finishRound();
    void timeUp();

    WordVerdict verdict() const;
    Score wordValue() const;

    Card& backdrop;
    Clock& clock;
    Pill& tfLevel;
    LetterWheel& wheel;
    TracedWordStrip& strip;
    Button& btnShuffle;
    Button& btnHint;
    Ref<WordSlots> slots;
    std::set<std::string> foundWords; ///< in this round
    int round = 0;
    int hintsLeft;
};

} // namespace quorbix
