// The board of HIDDEN WORD: a word under its mask, what it is still worth, and a caption.
#pragma once

#include "games/spelling/word_mask.hpp"
#include "shell/game.hpp"
#include "ui/button.hpp"

namespace quorbix {

class MaskedBoard : public Card {
public:
    MaskedBoard(Node& parent, Rect box, std::string hiddenWord);

    const std::string& word() const { return wordView.text(); }
    Score worth() const;
    bool canReveal() const { return mask.isVisible() && mask.state() < WordMask::lastState; }
    void reveal();
    /// Takes the mask away, and the worth with it.
    void uncover(std::string caption);

private:
    void showStep();
    void jitter();

    Label& wordView;
    WordMask& mask;
    Label& info;
    Label& stepView;
    Label& worthView;
};

} // namespace quorbix
