#include "games/wordsearch/search_end_panel.hpp"

#include "services/leaderboard.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

namespace quorbix {

namespace {

constexpr Size sheetSize{336, 452};
constexpr double padding = 22;
constexpr double submittedAlpha = 0.2;
constexpr double pulseScale = 1.03;
constexpr Millis pulseTime = 500ms;

constexpr Rect strip(double top, double height) { return {padding, top, sheetSize.width - 2 * padding, height}; }

/// The outline sets a dark sheet off from the scrim.
constexpr CardStyle backgroundOf(const SearchPalette& palette) {
    return {.fill = palette.paper, .corners = 24, .outline = palette.card};
}

} // namespace

SearchEndPanel::SearchEndPanel(Node& parent, GameClip& holder, const Content& content)
    : Panel{parent, "mcDone", sheetSize, Reach::BelowTopBar}, game{holder} {
    const SearchPalette& palette = content.palette;
    bc = sheet.add<Card>("bc", sheet.bounds(), backgroundOf(palette));
    sheet.setCardStyle(CardStyle::flat(transparent));
    sheet.setCentre(pointFrom(parent, stageBox.centre()));
    popIn(sheet.add<Picture>("picture", strip(24, 64), content.goNext ? "🎉" : "🏆"));
    sheet.add<Label>("tt", strip(98, 36), content.title, TextStyle{28, palette.ink});
    sheet.add<Label>("note", strip(134, 26), content.note, TextStyle{18, palette.mutedInk});

    auto& card = sheet.add<Card>("result", strip(172, 106), CardStyle::flat(palette.card));
    card.add<Label>("caption", card.bounds().topPart(40), "TOTAL SCORE", TextStyle{14, palette.mutedInk});
    card.add<Label>("tf_score", card.bounds().inset(12).bottomPart(60), content.scoreText, TextStyle{50, palette.ink});
    addButtons(content);
}

void SearchEndPanel::addButtons(const Content& content) {
    const bool isLast = !content.goNext;
    auto& btnNext = sheet.add<Button>("btnNext", strip(294, 60), buttons::primary, isLast ? "FINISH" : "NEXT",
                                      Icon{isLast ? "flag" : "arrow_forward"});
    btnNext.setLook(isLast ? "finish" : "next");
    wire(btnNext, isLast ? content.exitMenu : content.goNext);

    const int count = 1 + (content.goAgain ? 1 : 0) + (content.toSubmit ? 1 : 0);
    const std::vector<Rect> places = rowOf(count, strip(366, 66), 10);
    auto place = places.begin();
    const auto addSmall = [&](std::string name, std::string text, Icon icon) -> Button& {
        auto& button =
            sheet.add<Button>(std::move(name), *place++, content.palette.button().sized(13), std::move(text), icon);
        button.stackCaption();
        return button;
    };

    if (content.goAgain) wire(addSmall("btnAgain", "AGAIN", {"replay"}), content.goAgain);
    if (content.toSubmit) {
        Button& btnSubmit = addSmall("btnSubmit", "SUBMIT", {"upload"});
        btnSubmit.onPress([this, &btnSubmit, total = *content.toSubmit] {
            btnSubmit.setTouchable(false);
            btnSubmit.setAlpha(submittedAlpha);
            submit(game.shell, game.entry.game, total);
        });
    }
    wire(addSmall("btnExit", "EXIT", {"close"}), content.exitMenu);
}

void SearchEndPanel::wire(Button& button, const Action& action) {
    button.onPress([this, action] {
        playSearchClick(game);
        action();
    });
}

void SearchEndPanel::pulse() {
    bc->tween({.scale = bc->scale().x > (1 + pulseScale) / 2 ? 1 : pulseScale}, pulseTime, Ease::Linear,
              [this] { pulse(); });
}

} // namespace quorbix
