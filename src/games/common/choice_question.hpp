// A multiple-choice question on screen: its card, and options that carry a tick or a cross once judged.
#pragma once

#include "content/table.hpp"
#include "ui/button.hpp"

namespace quorbix {

/// A question with its options in the order shown.
struct Question {
    /// Puts the right answer in a slot drawn by chance; the wrong ones keep their order.
    static Question withRightAnywhere(std::string text, std::string right, std::vector<std::string> wrong,
                                      Random& random);
    /// The same in capitals, from a row of the question, its right answer and the wrong ones.
    static Question inCapitals(Row row, Random& random);

    std::string text;
    std::vector<std::string> options;
    std::size_t rightSlot = 0;
};

/// Its look is "open", "right" or "wrong".
class OptionCard : public Card {
public:
    OptionCard(Node& parent, std::string name, Rect box, std::string text, double textSize);

    const std::string& text() const { return word.text(); }
    void showRight();
    void showWrong();
    /// A spent option has been tried, and takes no more presses.
    bool isSpent() const { return spent; }
    /// It keeps its mark, but takes presses again.
    void keepLive() { spent = false; }

private:
    void showMark(Icon icon, Color color);

    Label& word;
    Ref<IconView> mark;
    bool spent = false;
};

/// One question. It is replaced whole by the next, so nothing of it carries over.
class QuestionView : public Node {
public:
    /// How far down the coloured head behind the question's card should reach.
    static constexpr double headerHeight = 306;
    /// On the card's lower edge.
    static constexpr Point markPlace{200, 296};

    struct Layout {
        double optionTextSize = 20;
        Rect optionsArea{16, 330, 368, 366};
        double questionTextSize = 22;
        double optionGap = 16;
    };

    /// `counter` stands in "tf_level", the question in "tf_text", and the options are "o1", "o2" and so on.
    QuestionView(Node& parent, const Question& question, std::string counter, Layout layout);

    /// Called on the press of an option that is not spent.
    void onChoice(const std::function<void(OptionCard& option, bool isRight)>& handler);

    const std::vector<OptionCard*>& options() const { return optionCards; }
    OptionCard& rightOption() const { return *optionCards.at(rightSlot); }
    Label& questionLabel() const { return tfText; }
    Card& questionCard() const { return card; }

private:
    Card& card;
    Label& tfText;
    std::vector<OptionCard*> optionCards;
    std::size_t rightSlot;
};

} // namespace quorbix
