// ONE BY ONE: a word search in the chosen language that shows only the word to find next.
#pragma once

#include "games/wordsearch/search_fields.hpp"

namespace quorbix {

class OneByOne final : public GameClip {
public:
    OneByOne(Node& parent, AppShell& appShell);

private:
    void showNextWord();
    void foundWord(const Node& keptLine);

    Card& header;
    /// What the word on show is still worth.
    SearchBonus& worth;
    Pill& tfCount;
    Node& mcWord;
    Ref<WordSearchEngine> engine;
    std::size_t wordCount = 0;
};

} // namespace quorbix
