// What WORD TOWER and DAVERU share: untimed words in a word bar, with combos on the colour of the first tile.
#pragma once

#include "games/wordbuild/word_bar.hpp"
#include "games/wordbuild/word_controls.hpp"
#include "games/wordbuild/word_effects.hpp"

namespace quorbix {

class WordBarGame : public GameClip {
protected:
    /// What lies between the word bar and the buttons.
    static constexpr Rect boardBox = band(168, 484, 12);
    static constexpr Rect toolsBox = band(660, 48, 12);

    WordBarGame(Node& parent, AppShell& appShell, WordBar::Settings barSettings, decltype(WordRules::mark) markTile);

    void tapTile(WordTile& tile);
    void clearWord();
    /// Takes a tile off the board. It keeps taking the taps that hit it while it shrinks.
    static void shrinkAway(WordTile& tile);
    void showPoints(bool shown);
    void celebrateClearance(Score bonus);

    /// The word has been scored, and its tiles are free again.
    virtual void wordAccepted(const std::vector<WordTile*>& tiles, int combo, Score value) = 0;
    virtual void wordChanged() {}

    ChosenWord word;
    Card& backdrop;
    /// Holds the tiles, and nothing else.
    Node& holder;
    Button& btnHide;
    Button& btnSubmit;
    FlashTag& mcCombo;
    bool showsPoints = true;

private:
    void showWord();
    void submitWord();

    Label& tfWord;
    Label& tfScore;
    WordBar& mcWord;
    FlashTag& mcCurrent;
};

} // namespace quorbix
