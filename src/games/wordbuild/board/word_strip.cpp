/*
 * Shows the word held by a tracer as one pressable card, coloured by its verdict, and sends
 * presses back to that tracer. The strip keeps no copy of the word: showWord and refuse read it
 * from the tracer when they are called. So showWord has to be called after a change of the word,
 * with the verdict and value that belong to it. A refusal lies over the card as a timed notice,
 * which the next word can end early.
 */
#include "games/wordbuild/board/word_strip.hpp"

#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {
constexpr double corner = 16;
constexpr double sideWidth = 76;
constexpr double tickWidth = 24;
constexpr Millis refusalTime = 900ms;
} // namespace

TracedWordStrip::TracedWordStrip(Node& parent, Rect box, WordTracer& letters, std::string prompt, std::string valueName)
    : Card{parent, "strip", box, CardStyle::flat(theme::well, corner)}, tracer{letters},
      tfPrompt{
          add<Label>("tf_prompt", bounds().inset(12, 2), std::move(prompt), TextStyle::sentence(16, theme::white))},
      tfWord{add<Label>("tf_word", bounds().inset(sideWidth + tickWidth + 4, 0), "", TextStyle{30, theme::white})},
      tfValue{
          add<Label>(std::move(valueName), bounds().rightPart(sideWidth).inset(6, 0), "", TextStyle{22, theme::gold})},
      btnErase{add<Button>("btnErase", bounds().leftPart(56), buttons::bare.inked(theme::white), Icon{"backspace"})},
      tick{add<IconView>("tick", bounds().rightPart(sideWidth + tickWidth).leftPart(tickWidth), Icon{"check_circle"},
                         theme::white)},
      tfDouble{add<Button>("tf_double", Rect::around({box.width - sideWidth / 2, 2}, {44, 22}), buttons::badge, "")} {
    btnErase.onPress([this] { tracer.erase(); });
    onPress([this] {
        // The tracer's submit ends by erasing, so without this check a press on an unfinished word
        // would lose it.
        if (isValid) tracer.submit();
    });
    showWord(WordVerdict::NoWord, 0);
}

void TracedWordStrip::showWord(WordVerdict verdict, Score value, int doubles) {
    const std::string word = tracer.word();
    const bool isSpent = verdict == WordVerdict::Spent;
    isValid = verdict == WordVerdict::Valid;
    // An empty word leaves the notice up, because the refused word is erased right after refuse
    // and the notice has to outlast that.
    if (!word.empty()) refusal.remove();

    setCardStyle({.fill = verdict == WordVerdict::NoWord ? theme::well : colorOf(verdict),
                  .corners = corner,
                  .outline = isValid ? theme::white : transparent});
    setLook(isValid ? "valid" : isSpent ? "spent" : "open");
    tfPrompt.setVisible(word.empty());
    btnErase.setVisible(!word.empty());
    tick.setVisible(isValid);
    tfWord.setText(word);
    tfWord.setStruckOut(isSpent);
    tfValue.setText(isSpent ? "USED" : value > 0 ? fmt::format("+{}", value) : "");
    tfValue.setColor(isValid || isSpent ? theme::white : theme::gold);
    tfDouble.setVisible(doubles > 0 && !isSpent);
    // Each double tile doubles once more: 1 gives ×2 and 2 give ×4. With 0 the text would be ×1,
    // but the badge is hidden then.
    tfDouble.setText(fmt::format("×{}", 1 << doubles));
}

void TracedWordStrip::refuse(WordVerdict verdict) {
    const char* reason = verdict == WordVerdict::Spent ? "ALREADY FOUND" : "NOT A WORD";
    const ButtonStyle style{CardStyle::flat(theme::wrong, corner), theme::white};
    // The text is taken from the tracer here, so this has to run before the word is erased.
    auto& notice = refusal.replace(
        add<Button>("refusal", bounds(), style, fmt::format("{}: {}", tracer.word(), reason), Icon{"close"}));
    notice.after(refusalTime, [&notice] { notice.remove(); });
    shake(*this);
}

} // namespace quorbix
