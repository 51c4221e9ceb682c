// ZIVO VIDORID: three minutes on a board that refills and always holds two double tiles. It can be saved.
#pragma once

#include "games/wordbuild/board/board_game.hpp"
#include "games/wordbuild/board/saved_board.hpp"

namespace quorbix {

class ZivoVidorid final : public LetterBoardGame {
public:
    ZivoVidorid(Node& parent, AppShell& appShell);

private:
    void wordPlayed(const std::string& word) override;
    void roundEnded() override { saved.allowSaving(false); }

    void setBc(int number);
    void startAnew(StartCountdown::Timing timing);
    void initGame();
    StoreValue saveRound();
    bool loadRound();

    SavedBoard saved;
    Button& prepinac;
    Pill& tfFound;
    int background = 1;
};

} // namespace quorbix
