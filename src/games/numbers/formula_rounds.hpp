// The engine of TRUE OR FALSE and FIND FORMULA: a task slides in, is answered once and slides out, against one clock.
#pragma once

#include "games/numbers/formula.hpp"
#include "games/numbers/number_clip.hpp"
#include "ui/effects.hpp"

namespace quorbix {

class FormulaRounds : public NumberClip {
public:
    struct Rules {
        StartCountdown::Timing countdown;
        Score rightPoints;
        Sound rightSound;
        Sound wrongSound;
        bool lastMissCosts;
        /// How many values an operand can take at first, and how many more after every two right answers.
        int firstSpread;
        int spreadPerTwo;
    };

protected:
    FormulaRounds(Node& parent, AppShell& appShell, const Rules& gameRules, Rect taskBox, std::string caption);

    /// Writes the next task into the sliding texts.
    virtual void dealTask(Formula::Sign sign) = 0;

    /// A text across the whole width of its holder, which comes and goes with each task.
    Label& addSlidingText(Card& holder, std::string name, Rect box, TextStyle style);
    /// With the larger number first, from a range that grows with the right answers.
    Formula drawFormula(Formula::Sign sign);
    /// Ignored unless answers are open.
    void answer(bool isRight);

    Clock& clock;
    Card& task;

private:
    void launchGame();
    void deal();
    void slide(double x, const Action& arrived);

    const Rules rules;
    LivesRow& hearts;
    AnswerMark& odpocet;
    std::vector<Label*> slidingTexts;
    int rightAnswers = 0;
    bool answersAreOpen = false;
};

} // namespace quorbix
