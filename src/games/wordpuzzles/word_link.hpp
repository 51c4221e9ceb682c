// WORD LINK: five words of a category, cut in two, whose halves are to be linked in order.
#pragma once

#include "games/common/card_pairs.hpp"
#include "games/common/deck.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"

namespace quorbix {

class WordLink final : public GameClip {
public:
    WordLink(Node& parent, AppShell& appShell);

private:
    CardPairs::Rules linkRules();
    void nextRound();
    void listWord(const std::string& word);
    void completeRound();

    Deck<Row> categories;
    int round = 0;

    Card& backdrop;
    Clock& clock;
    Pill& tfLevel;
    Label& tfCategory;
    Label& tfWords;
    Card& underlay;
    CardPairs& holder;
    Ref<Card> mcEnd;
};

} // namespace quorbix
