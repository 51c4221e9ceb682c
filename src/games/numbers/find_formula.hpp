// FIND FORMULA: which of three formulas gives the result?
#pragma once

#include "games/numbers/formula_rounds.hpp"

namespace quorbix {

class FindFormula final : public FormulaRounds {
public:
    FindFormula(Node& parent, AppShell& appShell);

private:
    struct FormulaCard {
        Card* card = nullptr;
        Label* text = nullptr;
        int value = 0;
    };

    void dealTask(Formula::Sign sign) override;

    Label& tfResult;
    /// The result is always that of the first.
    std::array<FormulaCard, 3> cards;
    std::vector<Rect> places;
};

} // namespace quorbix
