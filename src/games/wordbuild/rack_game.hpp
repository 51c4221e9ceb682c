// What WORD MASTER and WORDER share: words laid from one rack of letters against a clock, each counting once.
#pragma once

#include "games/common/letter_rack.hpp"
#include "games/common/letters.hpp"
#include "games/wordbuild/found_words.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"

namespace quorbix {

class RackGame : public GameClip {
protected:
    static constexpr int longestWord = 8;
    static constexpr Millis placeSoundStart = 100ms;

    struct Settings {
        DealRules deal;
        Seconds time;
        Clock::Format clockFormat;
        Score (*lengthPoints)(Score length);
        Sound addSound;
        double dimTick;
        LetterRack::Layout layout;
    };

    RackGame(Node& parent, AppShell& appShell, Settings rackSettings);

    void startClock();
    /// Scores the word on the slots and lists it as found.
    void acceptWord();
    void eraseWord();
    void setTick(bool isLit);

    bool wasFound() const;
    bool isNewWord() const;
    Score wordScore() const;

    virtual void shuffle() { rack.shuffle(); }
    /// The word on the slots has changed.
    virtual void wordJudged() = 0;
    /// Called only for a valid word that is new.
    virtual void submitWord() = 0;

    const Settings settings;
    Card& backdrop;
    Clock& clock;
    FoundWords& foundWords;
    Label& tfCurrent;
    LetterRack& rack;
    Node& controls;
    Button& mcTick;
    Button& btnShuffle;

private:
    void addCross(std::size_t tileNumber);
    void tileMoved(LetterRack::Move move);
    void judgeWord();
};

} // namespace quorbix
