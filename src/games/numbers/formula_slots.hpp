// The formula of ZIVER AZI VOVIZ on screen: two places to fill, a sign and a result.
#pragma once

#include "games/numbers/formula.hpp"
#include "ui/button.hpp"

namespace quorbix {

class FormulaSlots : public Card {
public:
    FormulaSlots(Node& parent, Rect box);

    /// Shows the sign and the result, but not the numbers.
    void ask(const Formula& formula);
    /// A place without a number shows "?". The erase hint shows while just one is filled.
    void fill(const std::vector<int>& numbers);

private:
    std::vector<Button*> places;
    Label& sign;
    Label& tfResult;
    Button& btnErase;
};

} // namespace quorbix
