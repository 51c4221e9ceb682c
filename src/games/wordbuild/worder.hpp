// WORDER: words from eight letters, with bonuses for many words, long words and making use of every tile.
#pragma once

#include "games/wordbuild/rack_game.hpp"
#include "games/wordbuild/tile_marks.hpp"
#include "games/wordbuild/word_effects.hpp"

namespace quorbix {

class Worder final : public RackGame {
public:
    Worder(Node& parent, AppShell& appShell);

private:
    static Settings rules();

    void addClearSwitch();
    void shuffle() override;
    void wordJudged() override;
    void submitWord() override;
    void markTiles();
    void newBonus(std::string_view title, Score points);
    bool clearsWords() const;

    Store& options;
    TileMarks used;
    TileMarks firstLetters;
    FlashTag& found;
    Ref<Node> banner;
};

} // namespace quorbix
