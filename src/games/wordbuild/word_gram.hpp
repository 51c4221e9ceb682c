// WORD GRAM: every word brings new blocks down, and the round ends when a column reaches the top line.
#pragma once

#include "games/wordbuild/column_game.hpp"
#include "games/wordbuild/saved_gram.hpp"

namespace quorbix {

class WordGram final : public ColumnGame {
public:
    WordGram(Node& parent, AppShell& appShell);

private:
    void addButtons();
    void dealFresh();
    void restore(const SavedGram& round);
    void addBlock(int column);
    void addBlock(int column, char letter);
    void addToEveryColumn();
    void wordAccepted(const std::vector<int>& givers) override;
    void showScore();
    void save(bool isFresh);

    Pill& tfScore;
    Button& btnSave;
    int plusCount = 0;
};

} // namespace quorbix
