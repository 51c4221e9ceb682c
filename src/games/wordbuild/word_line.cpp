/*
 * Shows the word being built beside its value, with a prompt that lies in the word's own place
 * until the first text that is not empty blanks it.
 */
#include "games/wordbuild/word_line.hpp"

#include "games/wordbuild/chosen_word.hpp"

namespace quorbix {

namespace {
constexpr double padding = 16;
constexpr double valueWidth = 84;
} // namespace

// The word gets the width that the value leaves: a box 336 wide gives it 336 - 32 - 84 = 220.
WordLine::WordLine(Node& parent, Rect box)
    : Card{parent, "wordLine", box, CardStyle::flat(theme::well)},
      tfWord{add<Label>("tf_word", bounds().inset(padding, 0).leftPart(box.width - 2 * padding - valueWidth), "",
                        TextStyle{28, theme::white, Align::Left})},
      tfCurrent{add<Label>("tf_current", bounds().inset(padding, 0).rightPart(valueWidth), "",
                           TextStyle{24, theme::gold, Align::Right})},
      prompt{add<Label>("prompt", tfWord.box(), "Tap letters to spell a word",
                        TextStyle::sentence(16, theme::white, Align::Left))} {}

void WordLine::show(const ChosenWord& word) {
    setWord(word.text());
    tfCurrent.setText(word.valueText());
}

void WordLine::setWord(std::string text, std::vector<ColorSpan> colors) {
    // An empty text leaves the prompt as it is, so erasing a word does not bring it back. The test
    // must come before text is moved from.
    if (!text.empty()) setPrompt("");
    tfWord.setText(std::move(text), std::move(colors));
}

} // namespace quorbix
