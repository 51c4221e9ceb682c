// MATH TEST: ten rounds of ticking the true ones among four equations.
#pragma once

#include "games/numbers/number_clip.hpp"
#include "games/numbers/test_sheet.hpp"

namespace quorbix {

class MathTest final : public NumberClip {
public:
    MathTest(Node& parent, AppShell& appShell);

private:
    // The button checks the sheet in Playing and leads on in Ended; in the other two a press does
    // nothing.
    enum class Phase { Waiting, Playing, Checking, Ended };

    void setUpRound();
    void startLimit();
    void pressButton();
    void check();
    void judge(int index);
    void settleRound();
    void runClockDown();
    void endRound();
    void convertLife();
    void showClock();
    void showInfo(std::string look, std::string text);

    Clock& clock;
    LivesRow& hearts;
    Pill& tfRound;
    Card& info;
    Button& btnCheck;
    Ref<TestSheet> sheet;
    Phase phase = Phase::Waiting;
    int round = 1;
    // Set by the first wrong card and kept until the next round is set up. It decides between
    // losing a life and being paid for the time left.
    bool mistake = false;
};

} // namespace quorbix
