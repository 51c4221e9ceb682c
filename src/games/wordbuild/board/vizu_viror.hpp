// VIZU VIROR: two minutes on a board that refills, where quick words multiply and long ones buy time.
#pragma once

#include "games/wordbuild/board/board_game.hpp"

namespace quorbix {

class VizuViror final : public LetterBoardGame {
public:
    VizuViror(Node& parent, AppShell& appShell);

private:
    int wordFactor() const override;
    void wordPlayed(const std::string& word) override;

    void addChainMeter();
    void startLimit();
    int nextMultiplier() const;
    void setChain(int newMultiplier, bool isRunning);

    Ref<Pill> tfMultiplier;
    Ref<Card> chainBar;
    Ref<Label> tfChain;
    int multiplier = 1;
    bool isChained = false; ///< the last word was recent enough for the next to raise the multiplier
};

} // namespace quorbix
