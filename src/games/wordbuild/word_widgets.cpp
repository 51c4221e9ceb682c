/*
 * Builds the small pieces that word games put on their screens: buttons, the strip with the word,
 * timed notices and short effects. The functions add a node to the tree and most hand it back by
 * reference. The effects remove their own node when the tween ends, so a caller must not hold on
 * to it beyond that. A FlashTag instead hides itself and can be used again.
 */
#include "games/wordbuild/word_widgets.hpp"

#include "games/wordbuild/chosen_word.hpp"
#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {
constexpr double valueWidth = 84;
constexpr CardStyle tagCard{.fill = theme::action, .corners = theme::pillCorner, .outline = theme::white};
} // namespace

Button& addSubmitButton(Node& parent, std::string name, Rect box) {
    return parent.add<Button>(std::move(name), box, buttons::primary, "SUBMIT", Icon{"check"});
}

Button& addToolButton(Node& parent, std::string name, Rect box, Icon icon, Action onPress) {
    auto& button = parent.add<Button>(std::move(name), box, buttons::glass, icon);
    button.onPress(std::move(onPress));
    return button;
}

void setLit(Button& button, bool isLit, double unlitAlpha) {
    button.setAlpha(isLit ? 1 : unlitAlpha);
    button.setLook(isLit ? "lit" : "unlit");
}

// The backdrop is not styled here, so the caller must have given it the first look already, and
// looks must not be empty. The button keeps only a view of the looks, so their storage has to
// outlive it.
Button& addBackdropSwitch(Node& parent, std::string name, Rect box, Card& backdrop,
                          std::span<const BackdropLook> looks) {
    auto& button = parent.add<Button>(std::move(name), box, buttons::glass, looks.front().icon);
    button.onPress([&button, &backdrop, looks, shown = std::make_shared<std::size_t>(0)] {
        // The count starts at 0, the first look, and only grows, while the remainder wraps it:
        // with three looks the presses show 1, 2, 0, 1.
        const BackdropLook& next = looks[++*shown % looks.size()];
        backdrop.setCardStyle(CardStyle::flat(next.fill, 0));
        button.setIcon(next.icon);
    });
    return button;
}

// The word gets what the margins and the value leave: a box 300 wide gives 300 - 32 - 84 = 184.
// The prompt copies the box of tfWord, so tfWord must stay declared before it.
WordLine::WordLine(Node& parent, Rect box)
    : Card{parent, "wordLine", box, CardStyle::flat(theme::well)},
      tfWord{add<Label>("tf_word", bounds().inset(16, 0).leftPart(box.width - 32 - valueWidth), "",
                        TextStyle{28, theme::white, Align::Left})},
      tfCurrent{add<Label>("tf_current", bounds().inset(16, 0).rightPart(valueWidth), "",
                           TextStyle{24, theme::gold, Align::Right})},
      prompt{add<Label>("prompt", tfWord.box(), "Tap letters to spell a word",
                        TextStyle::sentence(16, theme::white, Align::Left))} {}

void WordLine::show(const ChosenWord& word) {
    setWord(word.text());
    tfCurrent.setText(word.valueText());
}

void WordLine::setWord(std::string text, std::vector<ColorSpan> colors) {
    // An empty word leaves the prompt alone, so clearing the line does not wipe it.
    if (!text.empty()) setPrompt("");
    tfWord.setText(std::move(text), std::move(colors));
}

FlashTag::FlashTag(Node& parent, std::string name, Point centre, double textSize)
    : Button{parent, std::move(name), Rect::around(centre, {}), {tagCard, theme::ink, textSize}, ""}, size{textSize} {
    hide();
}

void FlashTag::flash(std::string text, Millis time) {
    hold(std::move(text));
    // Set after hold(), which would otherwise stop this timer.
    hiding = after(time, [this] { dismiss(); });
}

void FlashTag::hold(std::string text) {
    // Ends the wait of an earlier flash, which would otherwise hide the new text too soon.
    hiding.stop();
    setBox(Rect::around(centre(), {textWidth(*this, text, {size}) + size * 1.8, size * 1.9}));
    setText(std::move(text));
    show();
    raise();
    popIn(*this);
}

void FlashTag::dismiss() {
    hiding.stop();
    hide();
}

Node& risePoints(Node& host, std::string name, Point from, Score points, double distance) {
    auto& tag = host.add<Button>(std::move(name), Rect::around(from, {46, 26}), buttons::badge.sized(16),
                                 fmt::format("+{}", points));
    tag.tween({.y = tag.box().y - distance}, 1s, Ease::Linear, [&tag] { tag.remove(); });
    return tag;
}

void sendOffCopy(Label& label, std::string name, const Pose& to, Millis time) {
    auto& copy = label.parent()->add<Label>(std::move(name), label.box(), label.text(), label.style());
    copy.tween(to, time, Ease::Linear, [&copy] { copy.remove(); });
}

void openCurtain(GameClip& game) {
    auto& curtain = game.add<Card>("efekt", game.bounds(), CardStyle::flat(game.colors(), 0));
    curtain.tween({.alpha = 0}, 400ms, Ease::Linear, [&curtain] { curtain.remove(); });
}

void offerSavedRound(GameClip& game, Score savedScore, const Action& resume, const Action& startAnew) {
    const auto withMute = [&game](const Action& action) {
        // The action is copied, since the button calls it after this function has returned.
        return [&game, action] {
            game.showMute(true);
            action();
        };
    };
    game.showMute(false);
    askToResume(game, "dialogSave", {{"SCORE", std::to_string(savedScore)}}, withMute(resume), withMute(startAnew),
                {"btn1", "btn2"});
}

} // namespace quorbix
