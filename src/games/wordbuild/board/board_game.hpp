// What the games on the letter board share: the board under its word strip, the scoring of a word, the start and the
// end. A game says what else a word does, and when the round is over.
#pragma once

#include "games/wordbuild/board/word_board.hpp"
#include "games/wordbuild/board/word_strip.hpp"
#include "ui/banners.hpp"
#include "ui/clock.hpp"
#include "ui/panel.hpp"

namespace quorbix {

class LetterBoardGame : public GameClip {
protected:
    struct Layout {
        Rect strip = band(118, 56, 12);
        Rect board = band(182, 488, 9);
        std::optional<Rect> lastWords = band(676, 34, 12);
    };

    /// The room that the usual layout leaves for a game's own things.
    static constexpr Rect statusBox = band(66, 44, 12);

    struct Setup {
        FieldRules rules;
        Layout layout;
        /// The running score is in "tf_total" and the word's value in "tf_score", or else these are in "tf_score"
        /// and "tf_current".
        bool hasTotal = false;
        /// The exit of its own acts as the finger comes up; one that belongs to the shell acts on the press, as the
        /// shell's buttons do.
        Acts exitActs = Acts::OnRelease;
    };

    /// The board is empty and closed at first.
    LetterBoardGame(Node& parent, AppShell& appShell, const Setup& setup);

    /// What the game multiplies the value of a word by, were it played now.
    virtual int wordFactor() const { return 1; }
    /// The word has been paid, and the field has moved on.
    virtual void wordPlayed(const std::string& /*word*/) {}
    /// Play has stopped, and the points are about to be handed over.
    virtual void roundEnded() {}

    /// "tf_time", which ends the round at 0. It is hidden in relax.
    void addClock(Seconds time);
    /// Dims the board until `startPlay`, or until it is lifted sooner.
    void addBlocker();
    void liftBlocker() { blocker.remove(); }
    /// Three beeps, as "lvlInfo".
    void countIn(StartCountdown::Timing timing, Action done);
    /// A ribbon across the screen, as "lvlInfo".
    void showBanner(std::string text, Millis time, Action done = {});
    /// The resume dialog, with "btn1" to continue and "btn2" for a new round.
    void offerSavedRound(std::vector<Dialog::Line> lines, Action resume, Action startAnew);

    void deal(int rows);
    void startPlay();
    /// Closes the board, says why, and hands the points over.
    void endRound(std::string reason);
    /// Shows the word in the making as it stands now.
    void judgeWord();

    Card& bc;
    LetterField field;
    WordBoard& board;
    TracedWordStrip& strip;
    Ref<Clock> clock;

private:
    WordVerdict verdict() const;
    Score wordValue() const;
    void submitWord();
    void listWord(const std::string& word, Score value);

    Ref<Node> blocker;
    Ref<Label> tfWords;
    std::vector<std::string> lastWords; ///< the newest first, with their points
};

} // namespace quorbix
