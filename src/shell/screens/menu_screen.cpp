/*
 * Builds the home screen and keeps its row of tools in step with the settings. The constructor
 * adds the parts in an order they rely on, then opens what a visit may call for: the screenshots,
 * a saved game's notice or the welcome. Both the row's buttons and the side menu lead to the same
 * methods for opening panels. arrangeButtons lays the row out anew when a setting changes or the
 * total is checked.
 */
#include "shell/screens/menu_screen.hpp"

#include "services/challenges_panel.hpp"
#include "services/favourite_slots.hpp"
#include "services/leaderboard.hpp"
#include "services/news_panel.hpp"
#include "services/sharing.hpp"
#include "shell/mute_button.hpp"
#include "shell/screens/categories_browser.hpp"
#include "shell/screens/games_menu.hpp"
#include "shell/screens/screenshot_browser.hpp"
#include "shell/screens/side_menu.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

namespace quorbix {

namespace {

constexpr double headerHeight = 130;
constexpr Rect toolsBox = band(72, theme::touchSize, 12);
constexpr double toolGap = 6;
constexpr Rect footBox = band(654, 48, 12);

Button& addNewBadge(Button& button, std::string name) {
    return button.add<Button>(std::move(name), Rect{3, -9, 38, 17}, buttons::badge.sized(theme::smallestText), "NEW");
}

} // namespace

MenuScreen::MenuScreen(Node& parent, AppShell& appShell) : Screen{parent, "menu", appShell} {
    addHeader(*this, theme::shell, headerHeight);
    addTitle();
    addTotal();
    add<GamesMenu>(shell);
    // Needed before addButtons, which asks it whether a game is held, and raised afterwards so
    // that it covers the buttons.
    mcSlots = add<FavouriteSlots>(shell);
    addButtons();
    mcSlots->raise();

    // openImage leaves screensOpened at 1 or more, so a later menu opens the browser again while
    // the number isn't 0.
    if (shell.screensOpened != 0 || shell.mainStore.isOn(option::openScreenshots)) openImage();
    // The callback uses btnChall, so this must follow addButtons.
    mcChallenge =
        add<ChallengesPanel>(shell, [this] { popIn(challengesBadge.replace(addNewBadge(*btnChall, "mcNew"))); });
    showNotices();
    onKey(onBack([this] { shell.exitApp(); }));
}

void MenuScreen::addTitle() {
    add<Label>("title", Rect{96, 12, 122, 44}, "Quorbix", TextStyle{28, theme::white, Align::Right});
    add<Button>("badge", Rect{226, 23, 74, 24}, buttons::badge.sized(13), "90+ in 1");
}

void MenuScreen::addTotal() {
    total = add<Pill>("tf_overall", toolsBox, Icon{"emoji_events"});
    total->setName("btnRes100");
    total->setText(std::to_string(shell.mainStore.total()));
    total->onPress([this] { showRes(shell, overallTotal); });

    // Starts on top of the total; arrangeButtons gives both their real places.
    btnSubmit = add<Button>("btnSubmit", toolsBox.leftPart(toolsBox.height), buttons::badge, Icon{"upload"});
    btnSubmit->onPress([this] { submitTotal(shell); });
}

void MenuScreen::addButtons() {
    add<MuteButton>(shell);
    add<Button>("btnPrivacy", top_bar::exit, buttons::glass, Icon{"menu"}).onPress([this] { openPrivacy(); });
    add<Button>("btnCategories", footBox.leftPart(50), pagerStyle, Icon{"grid_view"}).onPress([this] {
        add<CategoriesBrowser>(shell);
    });
    add<Button>("btnShare", footBox.rightPart(50), pagerStyle, Icon{"share"}).onPress([this] { shareApp(shell); });

    const auto addOpener = [this](std::string name, Icon icon, Action open) -> Button& {
        // The order of these calls is the order in the row, from the right edge inwards. The
        // pointers hold only as long as the screen keeps its buttons.
        openers.push_back(&add<Button>(std::move(name), toolsBox.leftPart(toolsBox.height), buttons::glass, icon));
        openers.back()->onPress(std::move(open));
        return *openers.back();
    };
    addOpener("btnFav", {"favorite"}, [this] { mcSlots->show(); }).setVisible(mcSlots->holdsAGame());
    Button& btnImage = addOpener("btnImage", {"photo_library"}, [this] { openImage(); });
    addOpener("btnStats", {"newspaper"}, [this] { showNews(); });
    btnChall = addOpener("btnChall", {"flag"}, [this] { openChall(); });

    if (shell.mainStore.values.number("btnBrowser") != 1) btnBrowser = addNewBadge(btnImage, "btnBrowser");
    arrangeButtons();
}

void MenuScreen::arrangeButtons() {
    // Visibility comes first, since place skips what is hidden and leaves no hole for it.
    btnChall->setVisible(shell.mainStore.isOn(option::showChallenges));
    btnSubmit->setVisible(hasUnsentTotal(shell));

    Rect room = toolsBox;
    // In a row 40 high each button shown takes 40 + 6 from the right, so three leave the total 138
    // less.
    const auto place = [&room](Node& button) {
        if (!button.isVisible()) return;
        button.setBox(room.rightPart(room.height));
        room.width -= room.height + toolGap;
    };
    for (Button* opener : openers) place(*opener);
    place(*btnSubmit);
    total->setBox(room);
}

void MenuScreen::checkTotal() { arrangeButtons(); }

void MenuScreen::showNews() { add<NewsPanel>(shell); }

void MenuScreen::openChall() {
    challengesBadge.remove();
    mcChallenge->openChall();
}

void MenuScreen::openImage() {
    shell.mainStore.values.set("btnBrowser", 1);
    shell.mainStore.values.flush();
    btnBrowser.remove();
    // The max keeps a higher number that is already there.
    shell.screensOpened = std::max(shell.screensOpened, 1);
    add<ScreenshotBrowser>(shell);
}

void MenuScreen::openPrivacy() {
    // A change of setting may show or hide btnChall, so the row is laid out again.
    add<SideMenu>(shell, SideMenu::Host{.showNews = [this] { showNews(); },
                                        .openChall = [this] { openChall(); },
                                        .openImage = [this] { openImage(); },
                                        .settingChanged = [this] { arrangeButtons(); }});
}

void MenuScreen::showNotices() {
    if (shell.savedGames.takeFreshSave()) showNotice(add("mcSave"), "Your game has been saved");
    // The notice of a save doesn't depend on this; only the welcome is tied to firstTime.
    if (!shell.mainStore.values.firstTime("mcUpdate83")) return;

    auto& welcome =
        add<Dialog>("mcUpdate", Dialog::Content{
                                    .picture = "👋",
                                    .title = "WELCOME!",
                                    .message = "Words, spelling, quizzes, numbers and arcade: pick any game. Each "
                                               "takes a few minutes, and your best scores are kept.",
                                    .choices = {{"btnLater", "LET'S PLAY", {}}},
                                    .acts = Acts::OnRelease,
                                });
    // Back gets its own handler here, so that it closes the welcome; on the screen itself it
    // leaves the app.
    welcome.onKey(onBack([&welcome] { welcome.remove(); }));
}

} // namespace quorbix
