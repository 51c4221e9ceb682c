// ZOR IVAZIRU: find two of sixteen signed numbers that add up to the target, the sooner the better.
#pragma once

#include "games/numbers/number_board.hpp"
#include "games/numbers/number_clip.hpp"
#include "ui/effects.hpp"

namespace quorbix {

/// The sum of two of the numbers, drawn among the pairs that reach 0. If none does, the largest sum there is.
int drawPairTarget(const std::vector<int>& numbers, Random& random);

/// Writes the value with its sign, in the colour of its size.
void showSigned(NumberTile& tile, int value);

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
