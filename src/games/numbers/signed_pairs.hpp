// ZOR IVAZIRU: find two of sixteen signed numbers that add up to the target, the sooner the better.
#pragma once

#include "games/numbers/number_board.hpp"
#include "games/numbers/number_clip.hpp"
#include "ui/effects.hpp"

namespace quorbix {

class SignedPairs final : public NumberClip {
public:
    SignedPairs(Node& parent, AppShell& appShell);

private:
    void initGame();
    void generateRes();
    void clickBlock(NumberTile& tile);
    void removeLetters(NumberTile& first, NumberTile& second);
    void setPairValue(Score value);

    Clock& clock;
    Label& tfTarget;
    Pill& tfLimit;
    AnswerMark& mark;
    Ref<NumberBoard> board;
    Ref<NumberTile> chosen;
    int target = 0;
    Score pairValue = 0;
};

} // namespace quorbix
