// TRUE OR FALSE: does the formula give the result that stands under it?
#pragma once

#include "games/numbers/formula_rounds.hpp"

namespace quorbix {

class TrueOrFalse final : public FormulaRounds {
public:
    TrueOrFalse(Node& parent, AppShell& appShell);

private:
    void dealTask(Formula::Sign sign) override;
    void addAnswerButtons();
    void showClock();

    Label& tfFormula;
    Label& op;
    Label& tfResult;
    bool isTrue = false;
};

} // namespace quorbix
