// WORD MASTER: as many words as can be laid from ten letters before the clock runs out.
#pragma once

#include "games/wordbuild/rack_game.hpp"

namespace quorbix {

class WordMaster final : public RackGame {
public:
    WordMaster(Node& parent, AppShell& appShell);

private:
    static Settings rules();

    void initGame();
    void wordJudged() override;
    void submitWord() override;

    Label& prompt;
    /// What is said of the word on the slots: that it can be sent, or was found before.
    Ref<Button> verdict;
};

} // namespace quorbix
