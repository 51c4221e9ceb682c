// The cards, buttons, bars and marks that several spelling games show.
#pragma once

#include "games/common/choice_question.hpp"
#include "ui/layout.hpp"

namespace quorbix {

/// The screen of the games that ask whether one word is spelt right.
namespace verdict_layout {
inline constexpr double headerHeight = 466;
inline constexpr Rect card = band(112, 296);
inline constexpr Rect bar = band(428, 18);
inline constexpr Rect answers = band(490, 206);
inline constexpr Point mark{card.centre().x, card.bottom() - 52};
inline constexpr Point points{mark.x + 76, mark.y};
} // namespace verdict_layout

/// The child, or later descendant, of that name, which must be there.
Node& partOf(Node& whole, std::string_view name);

/// Where a tag sits on the upper edge of a card.
constexpr Rect tagPlace(Rect card, double width = 76) { return Rect::around({card.centre().x, card.y}, {width, 26}); }

/// A number in a node of its own, after a caption: "LEVEL 3".
Label& addCaptionedNumber(Node& parent, std::string name, Rect box, std::string caption,
                          ButtonStyle style = buttons::badge);

/// "word1", "word2" and so on, one under another.
std::vector<OptionCard*> addFormCards(Node& parent, const std::vector<std::string>& forms, Rect area);
/// Crosses out a form that was picked in error.
void dimForm(OptionCard& form);
/// Where a mark fits on the card without hiding its word.
Point markPlaceOn(const OptionCard& form);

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

/// A round mark that stays until it is changed. Its look is "right", "wrong" or "shown", and it is hidden at first.
class VerdictMark : public Card {
public:
    VerdictMark(Node& parent, std::string name, Rect box);

    void showVerdict(bool isRight);
    /// The right spelling is on show.
    void showSolution();

private:
    void wear(Icon icon, Color color, std::string look);

    IconView& sign;
};

/// A bar, "scaler", that fills or runs out in its track.
class SpellingBar : public Card {
public:
    SpellingBar(Node& parent, Rect box, Color color = theme::action);

    void setShare(double share) { bar.setBox(bounds().leftPart(bounds().width * share)); }
    void setColor(Color color) { bar.setCardStyle(CardStyle::flat(color, theme::pillCorner)); }

    void fill(Millis time, Action done) { run(0, 1, time, std::move(done)); }
    void runOut(Millis time, Action done) { run(1, 0, time, std::move(done)); }
    void stop() { motion.stop(); }
    /// While it runs.
    Millis timeLeft() const { return deadline - now(); }

private:
    void run(double from, double to, Millis time, Action done);

    Card& bar;
    Timer motion;
    Millis deadline{};
};

/// A yellow card with a text and a filling bar. It takes all input below the top bar, then removes itself.
class SpellingInterlude : public Node {
public:
    struct Content {
        std::string text;
        Rect place; ///< on the stage
        Millis time;
        std::string textName = "title";
        double barWidth = 230;
    };

    SpellingInterlude(Node& parent, std::string name, const Content& content, Action done);
};

/// "tf_count": what an answer is worth, falling by one at every tick.
class FallingCount : public Pill {
public:
    FallingCount(Node& parent, Rect box, int start, Millis period, Action runOut);

    int value() const { return count; }
    void set(int value);
    /// Back to the start, with the first tick a full period from now.
    void restart();

private:
    int full;
    int count = 0;
    Timer ticks;
};

} // namespace quorbix
