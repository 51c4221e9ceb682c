// The two games without a clock in which the board is there to be cleared.
#pragma once

#include "games/wordbuild/board/board_game.hpp"

namespace quorbix {

/// VAVAR EZAZAVIDOD: a board dealt by chance, whose letters may be taken from anywhere.
class VavarEzazavidod final : public LetterBoardGame {
public:
    VavarEzazavidod(Node& parent, AppShell& appShell);

private:
    void wordPlayed(const std::string& word) override;

    Ref<Pill> tfLeft;
    Ref<Button> mcBonus;
};

/// ZU ZADUVUVE: a fixed puzzle, the same for every player.
class ZuZaduvuve final : public LetterBoardGame {
public:
    /// `puzzle` counts the table's rows from 0.
    ZuZaduvuve(Node& parent, AppShell& appShell, std::size_t puzzle);

private:
    void wordPlayed(const std::string& word) override;
    void showComplete();
    void showEnd() { handOver(); }
};

} // namespace quorbix
