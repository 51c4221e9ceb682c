// WORDER: words from eight letters, with bonuses for many words, long words and making use of every tile.
#pragma once

#include "games/wordbuild/rack_game.hpp"
#include "games/wordbuild/word_effects.hpp"

namespace quorbix {

class Worder final : public RackGame {
public:
    Worder(Node& parent, AppShell& appShell);

private:
    /// One kind of mark, which each tile may bear.
    class Marks {
    public:
        Marks(LetterRack& rack, const std::string& name, Icon icon, Color color, double shareOfWidth);

        /// False if the tile bears the mark already.
        bool give(std::size_t tile);
        /// Takes the marks away if every tile has one, and tells so.
        bool collectIfComplete();

    private:
        std::vector<Node*> signs;
        std::vector<bool> given;
    };

    static Settings rules();

    void addClearSwitch();
    void wordJudged() override;
    void submitWord() override;
    void markTiles();
    void newBonus(std::string_view title, Score points);
    bool clearsWords() const;

    Store& options;
    Marks used;
    Marks firstLetters;
    FlashTag& found;
    Ref<Node> banner;
};

} // namespace quorbix
