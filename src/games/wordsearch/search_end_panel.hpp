// "mcDone": the end of a level in the word searches that never reach the game-over screen.
#pragma once

#include "games/wordsearch/search_style.hpp"
#include "ui/panel.hpp"

namespace quorbix {

class SearchEndPanel : public Panel {
public:
    struct Content {
        std::string title;
        std::string note;
        std::string scoreText;
        std::optional<Score> toSubmit; ///< without it there is no button to submit
        Action goNext;                 ///< empty after the last level, when that button leads out too
        Action goAgain;                ///< empty where a level cannot be played again
        Action exitMenu;
        SearchPalette palette = lightSearchPalette;
    };

    SearchEndPanel(Node& parent, GameClip& holder, const Content& content);

    /// The background swells and shrinks for as long as the panel shows.
    void pulse();

private:
    void addButtons(const Content& content);
    /// It clicks before it acts.
    void wire(Button& button, const Action& action);

    GameClip& game;
    Ref<Card> bc;
};

} // namespace quorbix
