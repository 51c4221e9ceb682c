/*
 * Turns a question into a card on screen with a column of options. The slot drawn for the right
 * answer travels with the question into the view, which knows the right option by its place and
 * not by its text. A press is only reported to the handler given to onChoice. The handler then
 * judges the option through showRight or showWrong, and either of them makes it spent.
 */
#include "games/common/choice_question.hpp"

#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {
constexpr Rect cardBox = band(112, 176);
constexpr double tallestOption = 92;
constexpr double markRoom = 40;
} // namespace

Question Question::withRightAnywhere(std::string text, std::string right, std::vector<std::string> wrong,
                                     Random& random) {
    // There is one slot more than there are wrong answers, so the right one can also come last:
    // three wrong answers give slots 0 to 3.
    const std::size_t slot = random.index(wrong.size() + 1);
    wrong.insert(wrong.begin() + static_cast<std::ptrdiff_t>(slot), std::move(right));
    return {std::move(text), std::move(wrong), slot};
}

Question Question::inCapitals(Row row, Random& random) {
    for (std::string& cell : row) cell = toUpper(cell);
    // The row needs at least two cells, the question and its right answer. With no more than
    // those, the right answer is the only option.
    return withRightAnywhere(row[0], row[1], {row.begin() + 2, row.end()}, random);
}

OptionCard::OptionCard(Node& parent, std::string name, Rect box, std::string text, double textSize)
    : Card{parent, std::move(name), box}, word{add<Label>("tf_word", face().inset(markRoom, 5), std::move(text),
                                                          TextStyle{.size = textSize, .wraps = true})} {
    setLook("open");
}

void OptionCard::showRight() {
    setCardStyle(buttons::right.card);
    word.setColor(theme::white);
    showMark({"check"}, theme::white);
    setLook("right");
}

void OptionCard::showWrong() {
    showMark({"close"}, theme::wrong);
    setLook("wrong");
    shake(*this);
}

void OptionCard::showMark(Icon icon, Color color) {
    // Either mark spends the option, so keepLive has an effect only when it is called after the
    // mark is shown.
    spent = true;
    mark.replace(add<IconView>("mark", face().rightPart(markRoom + 8).centred({26, 26}), icon, color));
}

// tfText is built inside card, so card must stay declared before it in the class.
QuestionView::QuestionView(Node& parent, const Question& question, std::string counter, Layout layout)
    : Node{parent, "question"}, card{add<Card>("card", cardBox, CardStyle::flat(theme::white))},
      tfText{card.add<Label>("tf_text", card.bounds().inset(18, 22), question.text,
                             TextStyle{.size = layout.questionTextSize, .wraps = true})},
      rightSlot{question.rightSlot} {
    add<Pill>("tf_level", Rect::around({cardBox.centre().x, cardBox.y}, {76, 26}), Icon{}, buttons::badge)
        .setText(std::move(counter));

    const auto count = static_cast<int>(question.options.size());
    const Rect area = layout.optionsArea;
    // The last option has no gap below it, hence the subtraction. With a gap of 16, two options
    // get 2 * 108 - 16 = 200 and stand in the middle of the area, while four would want 416 and
    // are held to the area's own height.
    const double height = std::min(area.height, count * (tallestOption + layout.optionGap) - layout.optionGap);
    for (const Rect place : columnOf(count, area.centred({area.width, height}), layout.optionGap)) {
        // The slot is read before the card is added, so cards and question.options share their
        // indices, on which rightOption relies.
        const std::size_t slot = optionCards.size();
        optionCards.push_back(
            &add<OptionCard>(numbered("o", slot + 1), place, question.options[slot], layout.optionTextSize));
    }
}

void QuestionView::onChoice(const std::function<void(OptionCard&, bool)>& handler) {
    for (OptionCard* option : optionCards) {
        option->onPress([this, option, handler] {
            // Whether the option is spent is asked at each press, so one that was kept live
            // reports again. Comparing addresses keeps two options with the same text apart.
            if (!option->isSpent()) handler(*option, option == &rightOption());
        });
    }
}

} // namespace quorbix
