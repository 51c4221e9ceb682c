// VUZEZUZ: rows push up from below, ever sooner, until a column passes the top. It can be paused and saved.
#pragma once

#include "games/wordbuild/board/board_game.hpp"
#include "games/wordbuild/board/saved_board.hpp"

namespace quorbix {

class Vuzezuz final : public LetterBoardGame {
public:
    Vuzezuz(Node& parent, AppShell& appShell);

private:
    void wordPlayed(const std::string& word) override;
    void roundEnded() override;

    void startAnew();
    void initGame();
    void run();
    void passFrame();
    void pushRows();
    void showWait();
    void showDanger();
    void togglePause();
    void addPauseTiles();
    Millis rowPeriod() const;
    bool loadRound();

    SavedBoard saved;
    Pill& tfTime;
    Card& rowBar;
    Card& ceiling;
    Button& btnPause;
    Ref<Node> pauseTiles;
    Timer rising;
    int rowsPushed = 0;
    Millis untilRow{};
    bool inDanger = false;
};

} // namespace quorbix
