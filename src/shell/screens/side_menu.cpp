/*
 * Covers the menu with a drawer that slides in from the left, beside a strip of scrim that closes
 * it when pressed. An entry either removes the whole node and then opens something else, or puts a
 * page in the drawer's place within the same node. The node is a cover, so touches and keys do not
 * reach what lies below until it is removed.
 */
#include "shell/screens/side_menu.hpp"

#include "services/leaderboard.hpp"
#include "services/panel_parts.hpp"
#include "services/promotion.hpp"
#include "services/store_links.hpp"
#include "shell/screens/reading_pages.hpp"
#include "shell/screens/settings_page.hpp"
#include "ui/layout.hpp"

namespace quorbix {

namespace {

constexpr double drawerWidth = 312;
constexpr double headerHeight = 68;
constexpr Rect entriesBox{12, 82, 288, 556};
constexpr double promotionHeight = 112;
constexpr Point promotionCentre{drawerWidth / 2, 588};
constexpr double menyHeight = 68;

} // namespace

SideMenu::SideMenu(Node& parent, AppShell& appShell, Host menu)
    : Node{parent, "mcPrivacy"}, shell{appShell}, host{std::move(menu)}, scrim{add<Card>(
                                                                             "scrim", bounds(),
                                                                             CardStyle::flat(theme::scrim, 0))},
      drawer{add<Card>("drawer", bounds().leftPart(drawerWidth), CardStyle::flat(theme::paper, 0))} {
    const auto close = [this] { remove(); };
    makeCover();
    onKey(onBack(close));
    // Only the strip beside the drawer closes on a press. As the scrim's child, it goes with the
    // scrim when a page takes over.
    scrim->add("btnClose2", bounds().rightPart(bounds().width - drawerWidth)).onPress(close);

    auto& header =
        drawer->add<Card>("header", drawer->bounds().topPart(headerHeight), CardStyle::flat(theme::shell, 0));
    header.add<Label>("title", header.bounds().inset(70, 0), "Quorbix", TextStyle{26, theme::white, Align::Left});
    header.add<Button>("btnClose", top_bar::exit, buttons::glass, Icon{"close"}).onPress(close);
    addEntries();
    addPromotionTile(*drawer, shell, promotionCentre);
    addMeny();
    // The drawer slides in over its last 16 units: at a share of 0.25 the offset is -12, at 1 it
    // is 0. The animation is the drawer's own, so removing the drawer ends it.
    drawer->animate(
        160ms,
        [this](double share) {
            drawer->setOffset({-16 * (1 - share), 0});
        },
        Ease::Out);
}

void SideMenu::addEntries() {
    struct Entry {
        std::string name;
        std::string caption;
        Icon icon;
        Action action;
    };
    // `remove` only marks the node, so the action that follows can still use `this`. It comes
    // first, so that the drawer no longer takes input when the next panel opens.
    const auto leadingTo = [this](const Action& open) {
        return [this, open] {
            remove();
            open();
        };
    };
    // The node names do not follow the captions: btnStats is NEWS, while btnNews is NOTES.
    const std::vector<Entry> entries{
        {"btnChal", "CHALLENGES", {"flag"}, leadingTo(host.openChall)},
        {"btnStats", "NEWS", {"newspaper"}, leadingTo(host.showNews)},
        {"btnImage", "SCREENSHOTS", {"photo_library"}, leadingTo(host.openImage)},
        {"btnRes100", "LEADERBOARD", {"leaderboard"}, leadingTo([this] { showRes(shell, overallTotal); })},
        {"btnSettings",
         "SETTINGS",
         {"settings"},
         [this] { showPage(add<SettingsPage>(shell, host.settingChanged), "SETTINGS"); }},
        {"btnNews", "NOTES", {"lightbulb"}, [this] { showPage(add<NotesPage>(shell), "NOTES"); }},
        {"btnAbout", "ABOUT", {"info"}, [this] { showPage(add<AboutPage>(shell), "ABOUT"); }},
    };

    // With a promotion server, the entries get 556 - 112 = 444 and end at 82 + 444 = 526, above
    // the tile's centre at 588; without one, they run down to 638.
    const double keptFree = shell.settings.promotionServer.empty() ? 0 : promotionHeight;
    const std::vector<Rect> places =
        columnOf(static_cast<int>(entries.size()), entriesBox.topPart(entriesBox.height - keptFree), 8);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& card = drawer->add<Card>(entries[i].name, places[i]);
        const Rect face = card.face();
        card.add<IconView>("icon", face.leftPart(58).centred({26, 26}), entries[i].icon, theme::shell.top);
        card.add<Label>("label", face.inset(58, 0), entries[i].caption, TextStyle{18, theme::ink, Align::Left});
        card.onPress(entries[i].action);
    }
}

void SideMenu::addMeny() {
    Node& bar = drawer->add("Meny", drawer->bounds().bottomPart(menyHeight));
    const std::vector<Rect> places = rowOf(3, bar.bounds(), 1);
    // Indices count from 0 and names from 1, so index 0 makes btn1; the caption is given a name of
    // its own.
    const auto addThird = [&](std::size_t index, std::string captionName, std::string text, Icon icon) -> Button& {
        const ButtonStyle style{CardStyle::flat(theme::shell, 0), theme::white, 12};
        auto& button = bar.add<Button>("btn" + std::to_string(index + 1), places[index], style, std::move(text), icon);
        button.nameCaption(std::move(captionName));
        button.stackCaption();
        return button;
    };
    initMore(shell, addThird(0, "btn_more", "MORE GAMES", {"sports_esports"}));
    addThird(1, "btn_rate", "RATE", {"star"}).onPress([this] { rate(shell); });
    addThird(2, "btn_quit", "QUIT", {"power_settings_new"}).onPress([this] { shell.exitApp(); });
}

// The page is already this node's child when it arrives here. Scrim and drawer go, but the node
// stays to hold the page and to cover the menu; closing the page removes the node, and the page
// with it.
void SideMenu::showPage(Panel& page, std::string title) {
    scrim.remove();
    drawer.remove();
    page.addHeading(std::move(title), "btnClose3", [this] { remove(); });
}

} // namespace quorbix
