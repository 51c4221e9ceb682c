#include "shell/screens/menu_screen.hpp"

#include "services/challenges_panel.hpp"
#include "services/leaderboard.hpp"
#include "services/sharing.hpp"
#include "shell/mute_button.hpp"
#include "shell/screens/games_menu.hpp"
#include "ui/effects.hpp"
#include "ui/panel.hpp"

namespace quorbix {

namespace {
constexpr double headerHeight = 130;
constexpr Rect totalBox{12, 72, 176, 44};
constexpr Rect shareBox{338, 654, 50, 48};
} // namespace

MenuScreen::MenuScreen(Node& parent, AppShell& appShell) : Screen{parent, "menu", appShell} {
    addHeader(*this, theme::shell, headerHeight);
    addTitle();
    addTotal();
    add<MuteButton>(shell);
    add<GamesMenu>(shell);
    const ButtonStyle footStyle{CardStyle::raised(theme::white, 14), theme::shell.bottom};
    add<Button>("btnShare", shareBox, footStyle, Icon{"share"}).onRelease([this] { shareApp(shell); });
    auto& mcChallenge = add<ChallengesPanel>(shell, [] {});
    add<Button>("btnChall", Rect{344, 72, 44, 44}, buttons::glass, Icon{"flag"}).onRelease([&mcChallenge] {
        mcChallenge.openChall();
    });
    mcChallenge.raise();
    showNotices();

    onKey([this](Key key) {
        if (key == Key::Back) shell.exitApp();
    });
}

void MenuScreen::addTitle() {
    add<Label>("title", Rect{96, 12, 122, 44}, "Quorbix", TextStyle{28, theme::white, Align::Right});
    add<Button>("badge", Rect{226, 23, 74, 24}, buttons::badge.sized(13), "90+ in 1");
}

void MenuScreen::addTotal() {
    auto& total = add<Pill>("tf_overall", totalBox, Icon{"emoji_events"});
    total.setName("btnRes100");
    total.setNumber(shell.mainStore.total());
    total.onRelease([this] { showRes(shell, overallTotal); });

    btnSubmit = add<Button>("btnSubmit", totalBox.rightPart(totalBox.height), buttons::badge, Icon{"upload"});
    btnSubmit->onRelease([this] { submitTotal(shell); });
    checkTotal();
}

void MenuScreen::checkTotal() { btnSubmit->setVisible(hasUnsentTotal(shell)); }

void MenuScreen::showNotices() {
    if (shell.savedGames.takeFreshSave()) showNotice(add("mcSave"), "Your game has been saved");
    if (!shell.mainStore.values.firstTime("mcUpdate83")) return;

    auto& welcome =
        add<Dialog>("mcUpdate", Dialog::Content{
                                    .picture = "👋",
                                    .title = "WELCOME!",
                                    .message = "Words, spelling, quizzes, numbers and arcade: pick any game. Each "
                                               "takes a few minutes, and your best scores are kept.",
                                    .choices = {{"btnClose", "LET'S PLAY", {}}},
                                });
    welcome.onKey([&welcome](Key key) {
        if (key == Key::Back) welcome.remove();
    });
}

} // namespace quorbix
