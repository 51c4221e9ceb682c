/*
 * Shows the menu's entries six to a page, each as a card that starts its game and carries a button
 * for its leaderboard. The page number lives in the main store: turn writes the new one, and
 * showPage reads it back, clears the old cards and builds the new. Turning past either end comes
 * round to the other.
 */
#include "shell/screens/games_menu.hpp"

#include "services/leaderboard.hpp"
#include "services/panel_parts.hpp"
#include "ui/button.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

// With 17 pages there is room for 102 entries; a longer menu needs a higher MainStore::pageCount,
// or its end cannot be reached.
constexpr std::size_t entriesOnAPage = 6;
constexpr Rect entriesBox = band(142, 494, 12);
constexpr Rect pagerBox = band(654, 48, 80);
constexpr Color captionColor{0x23868E};
constexpr std::string_view bestCaption = "YOUR BEST: ";

} // namespace

GamesMenu::GamesMenu(Node& parent, AppShell& appShell)
    : Node{parent, "modes"}, shell{appShell}, entries{add("entries")}, tfCounter{add<Label>("tf_counter",
                                                                                            pagerBox.inset(54, 0), "",
                                                                                            TextStyle{17})} {
    add<Button>("btnPrev", pagerBox.leftPart(50), pagerStyle, Icon{"chevron_left"}).onPress([this] { turn(-1); });
    add<Button>("btnNext", pagerBox.rightPart(50), pagerStyle, Icon{"chevron_right"}).onPress([this] { turn(1); });
    showPage();
}

void GamesMenu::turn(int pages) {
    // Adding the page count keeps the remainder from going negative: back from page 1 gives (0 - 1
    // + 17) % 17 + 1 = 17, and on from page 17 gives 34 % 17 + 1 = 1.
    shell.mainStore.setPage((shell.mainStore.page() - 1 + pages + MainStore::pageCount) % MainStore::pageCount + 1);
    showPage();
}

void GamesMenu::showPage() {
    const int page = shell.mainStore.page();
    tfCounter.setText(fmt::format("GAMES {}/{}", page, MainStore::pageCount));

    entries.removeChildren();
    std::size_t next = (page - 1) * entriesOnAPage;
    for (const Rect place : columnOf(entriesOnAPage, entriesBox, 8)) {
        // Leaves places empty once the entries run out, as on a last page that is not full.
        if (next < menuEntries().size()) addEntry(menuEntries()[next++], place);
    }
}

void GamesMenu::addEntry(const MenuEntry& entry, Rect box) {
    const int number = numberOf(entry.game);
    // A group's picture, leaderboard and playability are those of its first mode, while the names
    // and the start use the entry's own game.
    const GameEntry& game = entry.firstMode();

    auto& card = entries.add<Card>(numbered("btn", number), box);
    const Rect face = card.face();
    addGamePicture(card, "frame", face.leftPart(face.height).inset(8), game);

    // Leaves 6 after the square picture and 60 at the right for the leaderboard button, hence the
    // 66; 13 stay free above and below.
    const Rect texts{face.height + 6, 13, face.width - face.height - 66, face.height - 26};
    card.add<Label>("title", texts.topPart(24), std::string{entry.title}, TextStyle{17, theme::ink, Align::Left});
    auto& best =
        card.add<Label>(numbered("best", number), texts.bottomPart(20), "", TextStyle{14, theme::ink, Align::Left});
    if (entry.isGroup()) {
        best.setText(std::string{entry.groupText}, {{0, entry.groupText.size(), captionColor}});
    } else {
        best.setText(fmt::format("{}{}", bestCaption, shell.mainStore.best(entry.game)),
                     {{0, bestCaption.size(), captionColor}});
    }

    auto& results =
        card.add<Button>(numbered("btnRes", number), face.rightPart(60), buttons::bare, Icon{"leaderboard"});
    results.onPress([this, &game] { showRes(shell, game.game); });
    // Keeps a reference to the entry, as the action above does to the game, so both must outlive
    // the card.
    card.onPress([this, &entry] { shell.startGame(entry.game); });
    if (!shell.isPlayable(game.game)) {
        card.setAlpha(0.4);
        card.setTouchable(false);
    }
}

} // namespace quorbix
