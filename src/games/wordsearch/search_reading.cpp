/*
 * Reads the selection out in a field that shows a prompt whenever it is empty. The board's events
 * go through setText(), which keeps text and prompt in step, so the field must outlive the events
 * it hands out.
 */
#include "games/wordsearch/search_reading.hpp"

namespace quorbix {

SearchReading::SearchReading(Node& parent, Rect box, const Look& look)
    : Card{parent, "reading", box, CardStyle::flat(look.hollow)}, tfRes{add<Label>("tf_res", bounds().inset(14, 0), "",
                                                                                   TextStyle{26, look.ink})},
      prompt{add<Button>("prompt", bounds(), buttons::bare.sized(14).inked(look.promptInk), std::string{look.prompt})} {
    prompt.setIcon({"touch_app"});
}

void SearchReading::setText(const std::string& text) {
    tfRes.setText(text);
    prompt.setVisible(text.empty());
}

SearchEvents SearchReading::boardEvents() {
    return {.read = [this](const std::string& reading) { setText(reading); }, .released = [this] { setText(""); }};
}

SearchEvents readOutInTitle(Label& title) {
    // The text to restore is read when the events are built, not at the press, so the title must
    // have its lasting text by then.
    return {.pressed = [&title] { title.setText(""); },
            .read = [&title](const std::string& reading) { title.setText(reading); },
            .released = [&title, text = title.text()] { title.setText(text); }};
}

} // namespace quorbix
