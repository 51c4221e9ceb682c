// ZIVER AZI VOVIZ: crush groups of a colour into numbers, and spend those on sums and products.
#pragma once

#include "games/numbers/formula_slots.hpp"
#include "games/numbers/number_board.hpp"
#include "games/numbers/number_clip.hpp"
#include "ui/effects.hpp"

namespace quorbix {

class FormulaCrush final : public NumberClip {
public:
    FormulaCrush(Node& parent, AppShell& appShell);

private:
    void initGame();
    void crushGroup(Cell cell);
    void chooseNumber(NumberTile& tile);
    void judge();
    void erase();
    void removeLetters();
    void generateRes();
    void showChoices();
    void scorePoints(Score gain);
    /// The formula has been met, and its two tiles are about to leave.
    bool isSolved() const { return chosen.size() == 2; }

    Clock& clock;
    Label& hint;
    FormulaSlots& slots;
    AnswerMark& mcWrong;
    Ref<Pill> mcScore;
    Ref<NumberBoard> board;
    /// Set while the board holds two numbers or more.
    std::optional<Formula> formula;
    std::vector<NumberTile*> chosen;
};

} // namespace quorbix
