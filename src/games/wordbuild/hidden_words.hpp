// HIDDEN WORDS: a pile of coloured blocks that only shrinks. Letters of the first one's colour multiply a word.
#pragma once

#include "games/wordbuild/column_game.hpp"

namespace quorbix {

class HiddenWords final : public ColumnGame {
public:
    HiddenWords(Node& parent, AppShell& appShell);

private:
    void showWord() override;

    Card& scaler;
};

} // namespace quorbix
