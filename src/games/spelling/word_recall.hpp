// SPELLING TEST: a word is learnt and hidden, and three questions about it are answered from memory.
#pragma once

#include "games/spelling/spelling_clip.hpp"
#include "games/spelling/spelling_list.hpp"
#include "ui/clock.hpp"
#include "ui/lives_row.hpp"

namespace quorbix {

class WordRecall final : public SpellingClip {
public:
    WordRecall(Node& parent, AppShell& appShell);

private:
    void setWord();
    void hideWord();
    void ask(int number);
    void answer(int number, bool isRight);
    void completeRound();
    void goNext();
    const SpellingRow& row() const { return rows.at(round - 1); }

    const SpellingList rows;
    Clock& clock;
    LivesRow& hearts;
    Card& card;
    Label& word;
    IconView& hidden;
    Label& roundView;
    Button& btnNext;
    Ref<Node> blocker;
    Ref<Label> stake;
    std::size_t round = 1;
};

} // namespace quorbix
