// FIND PAIRS: three words and their synonyms in a column of cards, round after round against one clock.
#pragma once

#include "games/common/card_pairs.hpp"
#include "games/common/deck.hpp"
#include "games/common/pair_kin.hpp"
#include "games/quiz/pair_tray.hpp"
#include "shell/game_clip.hpp"
#include "ui/lives_row.hpp"

namespace quorbix {

class FindPairs final : public GameClip {
public:
    FindPairs(Node& parent, AppShell& appShell);

private:
    CardPairs::Rules pairRules();
    void nextRound();
    void rewardPair(const PairCard& second);
    void tiePair(const PairCard& first, const PairCard& second);
    void punishMiss(PairCard& second);

    Deck<Row> synonyms;
    PairKin kin;
    Node& backdrop;
    LivesRow& hearts;
    CardPairs& holder;
    Ref<PairTray> tray;
};

} // namespace quorbix
