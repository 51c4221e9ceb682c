// WORD FILL: listed words in the chosen language are to be fitted into an empty crossword.
#pragma once

#include "games/wordsearch/fill_in.hpp"
#include "games/wordsearch/fill_in_square.hpp"
#include "games/wordsearch/search_bonus.hpp"
#include "games/wordsearch/search_themes.hpp"
#include "shell/game_clip.hpp"

namespace quorbix {

class WordFill final : public GameClip {
public:
    WordFill(Node& parent, AppShell& appShell);

private:
    void addGrid();
    void addList();
    void tapWord(std::size_t word);
    void tapCell(Cell cell);
    /// Into the first of the slots that it fits, if any.
    void tryWord(std::size_t word, const std::vector<std::size_t>& slots);
    void finish();
    FillInSquare::Role roleOf(Cell cell) const;
    void showState();

    SearchTheme topic;
    FillIn puzzle;
    Ref<SearchBonus> bonus;
    Ref<Node> board;
    std::map<Cell, FillInSquare*> tiles;
    std::map<std::size_t, Button*> entries;
    /// Whichever the player taps first waits for the other.
    std::optional<std::size_t> chosenWord;
    std::optional<std::size_t> chosenSlot;
};

} // namespace quorbix
