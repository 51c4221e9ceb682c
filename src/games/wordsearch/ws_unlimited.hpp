// WS UNLIMITED: a word search against the clock, in which every word found makes way for a new one.
#pragma once

#include "games/common/deck.hpp"
#include "games/wordsearch/word_search_engine.hpp"
#include "ui/clock.hpp"

namespace quorbix {

class WsUnlimited final : public GameClip {
public:
    WsUnlimited(Node& parent, AppShell& appShell);

private:
    void addList();
    void startClock();
    void topUp(SearchGrid& grid);
    /// Gives each word that is not listed yet the place of one that is gone.
    void listNewWords();
    void foundWord(const std::string& word, Card& keptLine);

    Ref<Clock> clock;
    Ref<Pill> tfFound;
    Deck<std::string> deck;
    std::vector<Button*> entries;
    Ref<WordSearchEngine> engine;
    int numFound = 0;
};

} // namespace quorbix
