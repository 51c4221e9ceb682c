// The places, card and buttons of the games that ask whether one word is spelt right.
#pragma once

#include "ui/button.hpp"
#include "ui/layout.hpp"

namespace quorbix {

namespace verdict_layout {
inline constexpr double headerHeight = 466;
inline constexpr Rect card = band(112, 296);
inline constexpr Rect bar = band(428, 18);
inline constexpr Rect answers = band(490, 206);
inline constexpr Point mark{card.centre().x, card.bottom() - 52};
inline constexpr Point points{mark.x + 76, mark.y};
} // namespace verdict_layout

/// A white card, "mcWord", with a question over one large word.
class SpellingCard : public Card {
public:
    SpellingCard(Node& parent, std::string promptName);

    /// Covers the card with a picture and a line until the first word is shown.
    void showPoster(std::string_view picture, std::string text);
    void showWord(std::string text);

    Label& prompt;
    Label& word;

private:
    Ref<Card> poster;
};

/// The two answers to "is it spelt right?", side by side.
class VerdictButtons : public Node {
public:
    struct Face {
        std::string name;
        std::string text;
    };

    VerdictButtons(Node& parent, Face yesFace, Face noFace, Rect box = verdict_layout::answers);

    void onAnswerPressed(const std::function<void(bool saysRight)>& handler);

    Button& yes;
    Button& no;
};

} // namespace quorbix
