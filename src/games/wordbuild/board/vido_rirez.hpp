// VIDO RIREZ: each tile's mark says where the word may go on.
#pragma once

#include "games/wordbuild/board/board_game.hpp"

namespace quorbix {

class VidoRirez final : public LetterBoardGame {
public:
    enum class Goal { BeatTheClock, TwentyWords, UseUpTheBoard };

    VidoRirez(Node& parent, AppShell& appShell, Goal roundGoal);

private:
    void wordPlayed(const std::string& word) override;
    void ready();
    void showProgress();

    Goal goal;
    Ref<Pill> tfLeft;
};

} // namespace quorbix
