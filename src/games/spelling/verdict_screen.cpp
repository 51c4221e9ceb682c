/*
 * Builds the card that asks about a word and the pair of buttons that answer. A poster may cover
 * the card at first, until showWord takes it off and shows a word. Both buttons report to one
 * handler, which learns what the player claims and not whether the claim is true.
 */
#include "games/spelling/verdict_screen.hpp"

#include "ui/effects.hpp"

namespace quorbix {

namespace {

Button& addVerdictButton(Node& pair, VerdictButtons::Face face, bool saysRight) {
    // The button for "right" takes the first of the two places, the other one the second.
    const Rect box = rowOf(2, pair.bounds())[saysRight ? 0 : 1];
    const ButtonStyle style = saysRight ? buttons::right : buttons::wrong;
    auto& button = pair.add<Button>(std::move(face.name), box, style.sized(26), std::move(face.text),
                                    Icon{saysRight ? "thumb_up" : "thumb_down"});
    button.stackCaption();
    return button;
}

} // namespace

SpellingCard::SpellingCard(Node& parent, std::string promptName)
    : Card{parent, "mcWord", verdict_layout::card, CardStyle::flat(theme::white)},
      prompt{add<Label>(std::move(promptName), bounds().inset(16, 36).topPart(30), "IS THIS SPELT RIGHT?",
                        TextStyle{17, theme::mutedInk})},
      word{add<Label>("tf_word", bounds().centred({box().width - 32, 70}), "", TextStyle{46})} {}

// The poster has the card's own size and style and is added after the prompt and the word, so it
// hides both.
void SpellingCard::showPoster(std::string_view picture, std::string text) {
    poster = add<Card>("poster", bounds(), cardStyle());
    // Of the 150, the picture takes 70 and the text 60, which leaves a gap of 20.
    const Rect block = bounds().centred({box().width - 64, 150});
    poster->add<Picture>("picture", block.topPart(70), picture);
    poster->add<Label>("message", block.bottomPart(60), std::move(text), TextStyle::sentence(20));
}

void SpellingCard::showWord(std::string text) {
    // Goes first, or the word would pop in behind it.
    poster.remove();
    word.setText(std::move(text));
    popIn(word);
}

VerdictButtons::VerdictButtons(Node& parent, Face yesFace, Face noFace, Rect box)
    : Node{parent, "", box}, yes{addVerdictButton(*this, std::move(yesFace), true)}, no{addVerdictButton(
                                                                                         *this, std::move(noFace),
                                                                                         false)} {}

// Each button keeps a copy of the handler, so the one passed in need not outlive this call.
void VerdictButtons::onAnswerPressed(const std::function<void(bool)>& handler) {
    yes.onPress([handler] { handler(true); });
    no.onPress([handler] { handler(false); });
}

} // namespace quorbix
