// A word search with a list of tiles, a falling bonus, and hints that are paid for out of that bonus.
#pragma once

#include "games/wordsearch/search_bonus.hpp"
#include "games/wordsearch/search_tile_list.hpp"
#include "games/wordsearch/word_search_engine.hpp"

namespace quorbix {

/// The board of 9 by 11 cells that leaves room for a list above it and the hint button below.
inline constexpr SearchBoardRules classicSearchBoard{
    .top = 230, .spacing = 38, .letterSize = 25, .outlineSize = 28, .takeByDrag = true};

class HintedSearchBoard : public Node {
public:
    struct Rules {
        SearchBoardRules board;
        SearchTileList::Rules list;
        SearchBonus::Rules bonus;
        bool clicksAsWordsAppear = false;
    };

    /// `showCompl` is called once the pause after the last find is over, with the bonus that is left.
    HintedSearchBoard(Node& parent, GameClip& holder, SearchGrid grid, const Rules& rules, SearchEvents handlers,
                      std::function<void(int bonus)> showCompl);

    SearchBonus& bonus;

    bool isComplete() const { return engine.isComplete(); }

private:
    SearchEvents ownEvents();
    void foundWord(const std::string& word, Card& keptLine);
    void showHint();
    void showHintsLeft();

    GameClip& game;
    SearchEvents events;
    std::function<void(int)> onEnd;
    WordSearchEngine& engine;
    SearchTileList& list;
    Button& btnHint;
    Ref<Card> h;
    std::ptrdiff_t hintsLeft;
};

} // namespace quorbix
