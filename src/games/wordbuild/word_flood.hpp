// WORD FLOOD: letters drop into 35 slots, ever faster, and words must free the slots before all are full.
#pragma once

#include "games/wordbuild/chosen_word.hpp"
#include "games/wordbuild/word_controls.hpp"
#include "games/wordbuild/word_effects.hpp"
#include "games/wordbuild/word_line.hpp"

namespace quorbix {

class WordFlood final : public GameClip {
public:
    WordFlood(Node& parent, AppShell& appShell);

private:
    struct Slot {
        Rect box;
        Ref<WordTile> tile;
    };

    void setLetter();
    void typeLetter(WordTile& tile);
    void erase();
    void submitWord();
    void showWord();
    void showWaterLevel();
    void pauseGame();
    void playClick() { playSound(Sound::clickSound, 1, 0, 20ms); }

    ChosenWord word;
    Card& water;
    Node& tiles;
    WordLine& wordLine;
    Button& btnErase;
    Button& btnSubmit;
    Button& btnPause;
    FlashTag& tfPoints;
    Ref<Node> pausePicture;
    /// In the order in which letters fill them.
    std::vector<Slot> blocks;
    Millis period;
    Timer tm;
    bool paused = false;
};

} // namespace quorbix
