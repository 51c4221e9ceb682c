// "mcDone": the end of a level in the word searches that never reach the game-over screen.
#pragma once

#include "shell/game_clip.hpp"
#include "ui/panel.hpp"

namespace quorbix {

/// The colours of what lies on a light or a dark background.
struct SearchPalette {
    Color paper;
    Color card;
    Color ink;
    Color mutedInk;

    constexpr ButtonStyle button() const { return {CardStyle::raised(card), ink, 16}; }
};

inline constexpr SearchPalette lightSearchPalette{theme::paper, theme::white, theme::ink, theme::mutedInk};
inline constexpr SearchPalette darkSearchPalette{Color{0x141D27}, Color{0x2A3948}, theme::white, Color{0xB4C1CC}};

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
    Card& bc;
};

} // namespace quorbix
