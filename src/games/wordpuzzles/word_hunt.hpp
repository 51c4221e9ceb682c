// WORD HUNT: mixed words, each from another category, with three skips.
#pragma once

#include "games/wordpuzzles/scramble_game.hpp"

namespace quorbix {

class WordHunt final : public ScrambleGame {
public:
    WordHunt(Node& parent, AppShell& appShell);

private:
    void addSkipButton();
    void nextWord();
    void skip();
    void wordSolved() override;
    void setButtons(bool open);

    Label& tfTitle;
    Button& btnNext;
    Ref<Card> btnSkip;
    /// One for each skip that is left.
    std::vector<IconView*> skips;
};

} // namespace quorbix
