/*
 * Makes one of three questions about a word and puts it on a panel that takes a single answer.
 * about() delivers the text, the options and the right slot together, and the panel turns each
 * option into a button that already knows whether it is right. A press goes to choose(), which
 * locks and folds the panel, marks the verdict and then reports it through the handler.
 * showPoints() fills the result column that folding has laid out.
 */
#include "games/spelling/recall_questions.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr std::size_t optionCount = 3;
// It starts at the second letter because askLetter() never asks for the first. Nine entries cover
// words of up to RecallQuestion::longestWord letters; at() throws for a longer one.
constexpr std::array ordinals{"SECOND", "THIRD", "FOURTH", "FIFTH", "SIXTH", "SEVENTH", "EIGHTH", "NINTH", "TENTH"};

constexpr double padding = 10;
constexpr double resultWidth = 64;
constexpr double openOptionHeight = 96;
constexpr double foldedOptionHeight = 50;
constexpr TextStyle openQuestionStyle{.size = 32, .wraps = true};
constexpr ButtonStyle optionStyle{CardStyle::raised(theme::blueTile.lighter(0.45), 12), theme::ink, 22};

// The options are consecutive numbers, placed so that the true length lands on the random right
// slot: six letters with slot 2 give 4, 5, 6. A word needs three letters or more for the lowest
// option to stay above zero.
Question askLength(const std::string& word, Random& random) {
    Question question{"HOW MANY LETTERS?", {}, random.index(optionCount)};
    for (std::size_t slot = 0; slot < optionCount; ++slot) {
        question.options.push_back(std::to_string(word.size() + slot - question.rightSlot));
    }
    return question;
}

// The wrong options are other letters of the same word, taken from its start. For PLANET with
// afterFirst 2 the answer is N, the fourth letter, and P and L join it. The word needs at least
// two letters, and one with fewer than three different letters gives fewer options.
Question askLetter(const std::string& word, Random& random) {
    const std::size_t afterFirst = random.index(word.size() - 1);
    const char asked = word[afterFirst + 1];
    std::string letters{asked};
    for (const char letter : word) {
        if (letters.size() < optionCount && letters.find(letter) == std::string::npos) letters += letter;
    }
    random.shuffle(letters);
    // The slot is looked up after the shuffle, and it is unique because no letter was added twice.
    return {fmt::format("WHAT IS THE {} LETTER?", ordinals.at(afterFirst)), characters(letters), letters.find(asked)};
}

} // namespace

// Any number but 1 or 2 gives the third question. The first two leave the spelling empty, which
// tells the panel to give the whole upper part to the question.
RecallQuestion RecallQuestion::about(const SpellingRow& row, int number, Random& random) {
    if (number == 1) return {askLength(row.right, random), {}};
    if (number == 2) return {askLetter(row.right, random), {}};
    const ShownForm form = row.tossForm(random);
    return {{"IS THIS SPELT RIGHT?", {"YES", "NO"}, form.isRight ? 0U : 1U}, form.text};
}

RecallPanel::RecallPanel(Node& parent, std::string name, Rect openBox, Rect foldedBox, const RecallQuestion& question)
    : Card{parent, std::move(name), openBox}, folded{foldedBox}, questionView{add<Label>("tfQ", Rect{}, question.text,
                                                                                         openQuestionStyle)},
      pointsView{add<Label>("tf_current", Rect{})}, tick{add<VerdictMark>("tick", Rect{0, 0, 32, 32})} {
    const Rect room = face().inset(theme::margin);
    const Rect above = room.topPart(room.height - openOptionHeight - padding);
    if (question.spelling.empty()) {
        questionView.setBox(above.inset(24, 0));
    } else {
        questionView.setBox(above.topPart(30));
        questionView.setStyle({17, theme::mutedInk});
        spellingView = add<Label>("tf_word", above.bottomPart(above.height - 30), question.spelling, TextStyle{40});
    }

    const auto count = static_cast<int>(question.options.size());
    for (const Rect place : rowOf(count, room.bottomPart(openOptionHeight), padding)) {
        const std::size_t slot = options.size();
        auto& option = add<Button>(numbered("b", slot + 1), place, optionStyle.sized(36), question.options[slot]);
        option.nameCaption("tf_letter");
        // The verdict is copied into the handler, since the panel does not keep the question.
        option.onPress([this, &option, isRight = slot == question.rightSlot] { choose(option, isRight); });
        options.push_back(&option);
    }
    popIn(questionView);
}

// Touch goes off first so that a second press cannot answer again. fold() must come before the
// colouring, because it sets every option back to the plain style. The handler is called
// unchecked, so onAnswer() has to be set before a press can arrive.
void RecallPanel::choose(Button& option, bool isRight) {
    setTouchable(false);
    fold();
    tick.showVerdict(isRight);
    option.setStyle({CardStyle::raised(isRight ? theme::right : theme::wrong, 12), theme::white, optionStyle.textSize});
    option.setLook(isRight ? "right" : "wrong");
    if (!isRight) shake(*this);
    answered(isRight);
}

void RecallPanel::fold() {
    constexpr double lineHeight = 36;
    setBox(folded);
    const Rect result = face().inset(padding).rightPart(resultWidth);
    tick.setCentre(result.topPart(lineHeight).centre());
    pointsView.setBox(result.bottomPart(foldedOptionHeight));

    // Three paddings are taken off: one at each edge and one between the options and the result
    // column.
    const Rect room = face().inset(padding).leftPart(folded.width - 3 * padding - resultWidth);
    questionView.setBox(room.topPart(lineHeight).inset(4, 0));
    questionView.setStyle({16, theme::ink, Align::Left});
    if (spellingView) {
        spellingView->setBox(room.moved({0, lineHeight}).topPart(lineHeight));
        spellingView->setStyle({28});
    }
    const auto places = rowOf(static_cast<int>(options.size()), room.bottomPart(foldedOptionHeight), 8);
    for (std::size_t slot = 0; slot < options.size(); ++slot) {
        options[slot]->setBox(places[slot]);
        options[slot]->setStyle(optionStyle);
    }
}

void RecallPanel::showPoints(Score points) {
    // Zero counts as a gain here: it is shown as "+0" in the colour for right.
    pointsView.setStyle({21, points < 0 ? theme::wrong : theme::right});
    pointsView.setText(fmt::format("{:+}", points));
    pop(pointsView);
}

} // namespace quorbix
