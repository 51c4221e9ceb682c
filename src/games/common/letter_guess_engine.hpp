// The round that the letter-guessing games share: items are uncovered key by key, and a miss costs a life and time.
// A game says what is hidden, and what hits, misses and solved items are worth.
#pragma once

#include "games/common/counted_lives.hpp"
#include "games/common/guess_board.hpp"
#include "games/common/guess_result_panel.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"
#include "ui/keyboard.hpp"

namespace quorbix {

class LetterGuessEngine : public GameClip {
protected:
    struct Rules {
        int maxLevels = 8;
        Seconds limit = 300s;
        Seconds missTime = 10s;
        bool clockRuns = true;
        bool heedsRelax = true;
        /// Whether a miss that takes the last life fails the item as out of lives even when it also runs the time out.
        bool livesFailFirst = false;
        std::string_view clockName = "tf_joke";
        Clock::Format clockFormat = Clock::Format::Bonus;
        GuessBoard::Layout board;
        std::string_view charkeys = Keyboard::alphabeticalKeys;
        double spentKeyAlpha = 0.2;
        GuessResultPanel::Extras panel;
    };

    struct Item {
        std::string hidden;
        int hearts = 0;
        int lives = hearts;
    };

    enum class Failure { Time, Lives, Exit };

    static constexpr Millis bannerTime = 25 * frameTime;

    LetterGuessEngine(Node& parent, AppShell& appShell, const Rules& settings);

    virtual Item nextItem() = 0;
    /// The item is on screen; what a game adds to `view` goes with it.
    virtual void itemShown() = 0;
    virtual void hit() = 0;
    /// Before the life and the seconds are taken.
    virtual void missed() = 0;
    virtual void solved() = 0;
    virtual void failed(Failure /*cause*/) {}
    /// Next has been pressed.
    virtual void showNext() { showJoke(); }

    /// Sets the next item up, in place of the one before.
    void showJoke();
    /// Solves the item if nothing is hidden any more.
    void checkComplete();
    /// The score may fall below 0, but never shows so.
    void award(Score gain);
    /// The bonus slides off the screen. A text, if there is one, can then be shared.
    void hideScore(std::string textToShare);
    /// Puts a word in place of the clock's time.
    void showOnClock(std::string word);
    /// A white card with a text, for what the player has to go by.
    Label& addClue(std::string name, Rect box, std::string text, double textSize);

    std::string roundText(int number) const;
    bool isLastItem() const { return level == rules.maxLevels; }
    bool isRelaxed() const { return rules.heedsRelax && getRelax(); }

    const Rules rules;
    Card& bc;
    int level = 0; ///< the number of the item in play, from 1

    // The item in play
    Ref<Node> view;
    Ref<GuessBoard> holder;
    Ref<Clock> clock;
    Ref<CountedLives> life;
    Ref<Label> tfRound;

private:
    using Outcome = GuessResultPanel::Outcome;

    void addKeyboard();
    void writeChar(Button& key, char letter);
    void miss();
    void endGame(Failure cause);
    void closeItem(Outcome outcome);

    Pill& tfScore;
    Ref<Keyboard> keyb; ///< while the item is open
    /// Points that float up at one moment stand side by side.
    Millis lastFloatAt{-1};
    int floatsAtOnce = 0;
};

} // namespace quorbix
