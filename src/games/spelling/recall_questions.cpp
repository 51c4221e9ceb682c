#include "games/spelling/recall_questions.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr std::size_t optionCount = 3;
constexpr std::array ordinals{"SECOND", "THIRD", "FOURTH", "FIFTH", "SIXTH", "SEVENTH", "EIGHTH", "NINTH", "TENTH"};

constexpr double padding = 10;
constexpr double resultWidth = 64;
constexpr double optionHeight = 50;
constexpr ButtonStyle optionStyle{CardStyle::raised(theme::blueTile.lighter(0.45), 12), theme::ink, 22};

Question askLength(const std::string& word, Random& random) {
    Question question{"HOW MANY LETTERS ARE IN IT?", {}, random.index(optionCount)};
    for (std::size_t slot = 0; slot < optionCount; ++slot) {
        question.options.push_back(std::to_string(word.size() + slot - question.rightSlot));
    }
    return question;
}

Question askLetter(const std::string& word, Random& random) {
    const std::size_t afterFirst = random.index(word.size() - 1);
    const char asked = word[afterFirst + 1];
    std::string letters{asked};
    for (const char letter : word) {
        if (letters.size() < optionCount && letters.find(letter) == std::string::npos) letters += letter;
    }
    random.shuffle(letters);
    return {fmt::format("WHAT IS THE {} LETTER?", ordinals.at(afterFirst)), characters(letters), letters.find(asked)};
}

} // namespace

RecallQuestion RecallQuestion::about(const SpellingRow& row, int number, Random& random) {
    if (number == 1) return {askLength(row.right, random), {}};
    if (number == 2) return {askLetter(row.right, random), {}};
    const ShownForm form = row.tossForm(random);
    return {{"IS THIS SPELT RIGHT?", {"YES", "NO"}, form.isRight ? 0U : 1U}, form.text};
}

RecallPanel::RecallPanel(Node& parent, std::string name, Rect box, const RecallQuestion& question)
    : Card{parent, std::move(name), box},
      pointsView{add<Label>("tf_current", face().inset(padding).rightPart(resultWidth).bottomPart(optionHeight))},
      tick{add<VerdictMark>("tick", face().inset(padding).rightPart(resultWidth).topPart(36).centred({32, 32}))} {
    const Rect room = face().inset(padding).leftPart(box.width - 2 * padding - resultWidth - 6);
    add<Label>("tfQ", room.topPart(36).inset(4, 0), question.text, TextStyle{16, theme::ink, Align::Left});
    if (!question.spelling.empty()) {
        add<Label>("tf_word", room.moved({0, 36}).topPart(38), question.spelling,
                   TextStyle{28, theme::spelling.bottom});
    }

    const auto places = rowOf(static_cast<int>(question.options.size()), room.bottomPart(optionHeight), 8);
    for (std::size_t slot = 0; slot < places.size(); ++slot) {
        auto& option = add<Button>(numbered("b", slot + 1), places[slot], optionStyle, question.options[slot]);
        option.nameCaption("tf_letter");
        option.onPress([this, &option, isRight = slot == question.rightSlot] { choose(option, isRight); });
    }
}

void RecallPanel::choose(Button& option, bool isRight) {
    setTouchable(false);
    tick.showVerdict(isRight);
    option.setStyle({CardStyle::raised(isRight ? theme::right : theme::wrong, 12), theme::white, optionStyle.textSize});
    option.setLook(isRight ? "right" : "wrong");
    if (!isRight) shake(*this);
    answered(isRight);
}

void RecallPanel::showPoints(Score points) {
    pointsView.setStyle({21, points < 0 ? theme::wrong : theme::right});
    pointsView.setText(fmt::format("{:+}", points));
    pop(pointsView);
}

} // namespace quorbix
