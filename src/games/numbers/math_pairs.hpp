// MATH PAIRS: four formulas over their four results, level after level against one clock.
#pragma once

#include "games/common/card_pairs.hpp"
#include "games/numbers/number_clip.hpp"

namespace quorbix {

class MathPairs final : public NumberClip {
public:
    MathPairs(Node& parent, AppShell& appShell);

private:
    CardPairs::Rules pairRules();
    void start();
    void dealLevel();
    void nextLevel();
    void leaveTrace(const PairCard& paired);
    void judge(bool isPair, const PairCard& second);
    void showStanding();

    Clock& clock;
    LivesRow& hearts;
    Pill& tfScore;
    Pill& tfLevel;
    /// What the paired cards of this level have left in their places.
    Ref<Node> traces;
    Ref<CardPairs> holder;
    int level = 1;
};

} // namespace quorbix
