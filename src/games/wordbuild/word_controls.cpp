/*
 * Builds the buttons and the resume dialog that word games share, leaving their state to the
 * caller, apart from the backdrop switch, which counts its own steps.
 */
#include "games/wordbuild/word_controls.hpp"

#include "ui/panel.hpp"

namespace quorbix {

Button& addSubmitButton(Node& parent, std::string name, Rect box) {
    return parent.add<Button>(std::move(name), box, buttons::primary, "SUBMIT", Icon{"check"});
}

Button& addFinishButton(Node& parent, std::string name) {
    // Keeps the clock's width but takes the touch height, centred on the clock.
    const Rect place = top_bar::clock.centred({top_bar::clock.width, theme::touchSize});
    return parent.add<Button>(std::move(name), place, buttons::glass.sized(16), "FINISH", Icon{"flag"});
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

// The looks must not be empty, and the array behind the span must outlive the button, which reads
// it at each press. The backdrop is not restyled here, so it should already wear the first look.
Button& addBackdropSwitch(Node& parent, std::string name, Rect box, Card& backdrop,
                          std::span<const BackdropLook> looks) {
    auto& button = parent.add<Button>(std::move(name), box, buttons::glass, looks.front().icon);
    // The counter sits behind a shared pointer because the lambda can't change its own captures,
    // and copies of it then share one count. With three looks, presses show 1, 2, 0.
    button.onPress([&button, &backdrop, looks, shown = std::make_shared<std::size_t>(0)] {
        const BackdropLook& next = looks[++*shown % looks.size()];
        backdrop.setCardStyle(CardStyle::flat(next.fill, 0));
        button.setIcon(next.icon);
    });
    return button;
}

void offerSavedRound(GameClip& game, Score savedScore, const Action& resume, const Action& startAnew) {
    const auto withMute = [&game](const Action& action) {
        // Copies the action, since the caller's reference may be gone when a button is pressed;
        // the game is held by reference and must outlive the dialog.
        return [&game, action] {
            game.showMute(true);
            action();
        };
    };
    game.showMute(false);
    askToResume(game, "dialogSave", {{"SCORE", std::to_string(savedScore)}}, withMute(resume), withMute(startAnew),
                {"btn1", "btn2"}, Acts::OnRelease);
}

} // namespace quorbix
