// ONE BY ONE: a word search in the chosen language that shows only the word to find next.
#pragma once

#include "games/wordsearch/search_bonus.hpp"
#include "games/wordsearch/word_search_engine.hpp"

namespace quorbix {

class OneByOne final : public GameClip {
public:
    OneByOne(Node& parent, AppShell& appShell);

private:
    void showNextWord();
    void foundWord(const Card& keptLine);

    /// What the word on show is still worth.
    Ref<SearchBonus> worth;
    Ref<Pill> tfCount;
    Ref<Node> mcWord;
    Ref<WordSearchEngine> engine;
    std::size_t wordCount = 0;
};

} // namespace quorbix
