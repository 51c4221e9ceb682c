// WORD MASTER: as many words as can be laid from ten letters before the clock runs out.
#pragma once

#include "games/common/letter_rack.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"

namespace quorbix {

class WordMaster final : public GameClip {
public:
    WordMaster(Node& parent, AppShell& appShell);

private:
    void addControls();
    void initGame();
    void tileMoved(LetterRack::Move move);
    void judgeWord();
    void submitWord();
    void eraseWord();
    void countdown();

    bool wasFound() const;
    bool isNewWord() const;
    Score wordScore() const;

    Card& backdrop;
    Clock& clock;
    Label& tfWords;
    Pill& tfFound;
    Label& tfCurrent;
    LetterRack& rack;
    Node& controls;
    Ref<Button> mcTick;
    Ref<Button> btnShuffle;
    /// What is said of the word on the slots: that it can be sent, or was found before.
    Ref<Button> verdict;
    std::vector<std::string> foundWords;
};

} // namespace quorbix
