// LEFT OR RIGHT: five rows of two sums fall one by one, and the lowest asks which of its two is true.
#pragma once

#include "games/numbers/number_clip.hpp"
#include "ui/effects.hpp"

#include <deque>

namespace quorbix {

class LeftOrRight final : public NumberClip {
public:
    LeftOrRight(Node& parent, AppShell& appShell);

private:
    void addRows();
    void dealRow(Node& row);
    void press(Node& row, bool isTrue);
    void reward();
    /// False if that was the last life.
    bool punish();
    void letRowsFall();

    Clock& clock;
    LivesRow& hearts;
    /// From the lowest, which is the active one.
    std::deque<Node*> rows;
    Ref<AnswerMark> mcWrong;
    Ref<Node> help;
    int rightAnswers = 0;
    bool allow = true;
};

} // namespace quorbix
