/*
 * Pages through the menu's entries, each with a picture in play and a button that starts it. The
 * shell's `screensOpened` holds the current page, counted from 1, and must name a page before the
 * browser is made. The arrows change it and have the page's contents rebuilt from it; closing sets
 * it to 0.
 */
#include "shell/screens/screenshot_browser.hpp"

#include "services/leaderboard.hpp"
#include "services/panel_parts.hpp"
#include "shell/screens/screenshot.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Rect titleBox{16, 68, 344, 40};
constexpr Rect shotBox{48, 110, 280, 504};
constexpr Rect footBox{14, 626, 348, 58};
constexpr double arrowWidth = 58;
constexpr Millis closingTime = 100ms;

/// By number, but for GRAMMAR TEST, which follows the two groups of its kind.
std::vector<const MenuEntry*> entriesByPage() {
    std::vector<const MenuEntry*> entries;
    for (const MenuEntry& entry : menuEntries()) entries.push_back(&entry);
    // Ranked as Synonyms2, GrammarTest ties with Synonyms2 itself; the pair's second part, the
    // real number, settles which of them comes first.
    std::ranges::sort(entries, {}, [](const MenuEntry* entry) {
        return std::pair{entry->game == Game::GrammarTest ? Game::Synonyms2 : entry->game, entry->game};
    });
    return entries;
}

bool hasResultsButton(const MenuEntry& entry) { return entry.game < Game::Synonyms1 || entry.game > Game::Synonyms3; }

} // namespace

ScreenshotBrowser::ScreenshotBrowser(Node& parent, AppShell& appShell)
    : Panel{parent, "mcScreens"}, shell{appShell}, entries{entriesByPage()}, page{sheet.add("page")} {
    // May run from the shell's timer after the browser has gone, so it holds a Ref to the browser
    // and not `this`.
    const auto close = [&shell = shell, browser = Ref{*this}] {
        shell.screensOpened = 0;
        browser.remove();
    };
    // The timer is the shell's, so that it closes the browser also if a game is started meanwhile.
    addHeading("", "btnExit", [this, close] { shell.after(closingTime, close); });
    onKey(onBack(close));
    // The page was added before the heading and would lie beneath it, though its counter and
    // results button are placed in the heading's area.
    page.raise();

    sheet.add<Button>("btnPrev", footBox.leftPart(arrowWidth), pagerStyle, Icon{"chevron_left"}).onPress([this] {
        turn(-1);
    });
    sheet.add<Button>("btnNext", footBox.rightPart(arrowWidth), pagerStyle, Icon{"chevron_right"}).onPress([this] {
        turn(1);
    });
    setScreens();
}

void ScreenshotBrowser::turn(int pages) {
    const auto count = static_cast<int>(entries.size());
    // Adding the count keeps the remainder from going negative: with 20 entries, back from page 1
    // is (1 - 1 - 1 + 20) % 20 + 1 = 20.
    shell.screensOpened = (shell.screensOpened - 1 + pages + count) % count + 1;
    setScreens();
}

void ScreenshotBrowser::setScreens() {
    const MenuEntry& entry = *entries.at(shell.screensOpened - 1);
    const auto startScreen = [this, &entry] { shell.startGame(entry.game); };
    const Rect heading = sheet.bounds().topPart(headingHeight);
    // The arrows and the heading hang on the sheet, so they outlast each turn.
    page.removeChildren();

    page.add<Label>("tf_counter", heading.inset(headingHeight, 0),
                    fmt::format("GAME {}/{}", shell.screensOpened, entries.size()), TextStyle{21, theme::white});
    page.add<Label>("mcTitles", titleBox, std::string{entry.title}, TextStyle{22});
    page.add<Screenshot>(shell, "screens", shotBox, entry.firstMode().game, Screenshot::Kind::Full)
        .onPress(startScreen);
    page.add<Button>("btnPlayScreen", footBox.inset(arrowWidth + theme::gap, 0), buttons::primary, "PLAY",
                     Icon{"play_arrow"})
        .onPress(startScreen);
    if (!hasResultsButton(entry)) return;

    const Rect corner = heading.leftPart(headingHeight).centred({theme::touchSize, theme::touchSize});
    page.add<Button>("btnRes", corner, buttons::glass, Icon{"leaderboard"}).onPress([this, &entry] {
        showRes(shell, entry.game);
    });
}

} // namespace quorbix
