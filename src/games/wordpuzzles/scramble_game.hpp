// What the unscramble games and WORD HUNT share: one mixed word after another on the letter rack, against one clock.
#pragma once

#include "games/common/letter_rack.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"
#include "ui/layout.hpp"

namespace quorbix {

class ScrambleGame : public GameClip {
protected:
    /// The buttons of the bottom row, from the left.
    enum class Control { Erase, Shuffle, Hint, Skip };

    struct Rules {
        Seconds clock;
        Score shuffleCost;
        Score hintCost;
        double popGrowth;
        Millis popTime;       ///< each way
        bool clicksOnWayHome; ///< a second click, whenever tiles are sent home
        int controlPlaces;    ///< how many of the controls the game has
    };

    static constexpr Rect sceneBox = band(88, 216, 12);
    static constexpr Rect currentBox = band(336, 44, 60);
    static constexpr Rect controlsBox = band(632, 68, 12);

    ScrambleGame(Node& parent, AppShell& appShell, std::string_view table, Rules gameRules);

    /// The table's row for the next word.
    const Row& nextRow();
    /// Lays out a fresh rack, and starts the clock.
    void deal(std::string_view word);
    /// The word has been paid for and counted, the clock stands, and the tiles have begun to pop.
    virtual void wordSolved() = 0;

    /// Changes the score, which may fall below 0 but never shows so.
    void pay(Score points, Point shownAt);
    bool isRelaxOver() const;
    Rect controlPlace(Control control) const;

    const Rules rules;
    /// The words that lie behind the player.
    int found = 0;

    Card& backdrop;
    Card& scene;
    Pill& tfFound;
    Label& tfCurrent;
    Node& controls;

private:
    Button& addControl(std::string name, Control control, std::string text, Icon icon);
    void tileMoved(LetterRack::Move move);
    void solve();
    void mix();
    void shuffle();
    void useHint();
    void erase();
    void countdown();
    void playClick() { playSound(Sound::ClickSoundWS); }

    Table rows;
    std::size_t rowsLeft = 0;
    std::string guessingWord;
    std::size_t hintsUsed = 0;
    bool allow = false;

    Pill& tfScore;
    Clock& clock;
    Button& btnHint;
    Node& rackLayer;
    Ref<LetterRack> rack;
};

} // namespace quorbix
