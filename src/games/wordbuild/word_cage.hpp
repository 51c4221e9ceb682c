// WORD CAGE: words from any nine tiles that lie together. Short words use their tiles up, and long ones renew them.
#pragma once

#include "games/wordbuild/cage_grid.hpp"
#include "games/wordbuild/chosen_word.hpp"
#include "games/wordbuild/word_controls.hpp"
#include "games/wordbuild/word_effects.hpp"
#include "games/wordbuild/word_line.hpp"

namespace quorbix {

class WordCage final : public GameClip {
public:
    WordCage(Node& parent, AppShell& appShell);

private:
    void addButtons();
    void allowSoon();
    void cageFixed();
    void writeChar(WordTile& tile);
    void erase();
    void showWord();
    void submitWord();
    void askToEnd();

    ChosenWord word;
    Card& backdrop;
    WordLine& wordLine;
    CageGrid& holder;
    Button& btnSubmit;
    FlashTag& mcAdd;
    Ref<Node> bonus;
    Timer allowing;
};

} // namespace quorbix
