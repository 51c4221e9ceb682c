/*
 * Shows the daily puzzles a page of eight at a time and opens the one tapped. Each load puts up
 * the info button, which holds the request; the reply goes to onResLoad, which fills the rows and
 * sets the pager, or to errorHandler, which offers another try. page is the offset asked for and
 * total decides how far the pager reaches. setPage clears allow and onResLoad sets it again, so a
 * second press has no effect until the page has arrived.
 */
#include "games/wordsearch/daily_list.hpp"

#include "games/wordsearch/search_style.hpp"
#include "services/leaderboard.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int pageSize = 8;
constexpr int farStep = 64;
constexpr int largestOffset = 1'000'000;

constexpr double rowHeight = 61;
constexpr double rowGap = 12;
// Eight rows of 61 with gaps of 12 are 572 high, so they end at 648, above the pager at 660.
constexpr Rect rowsBox = band(76, (rowHeight + rowGap) * pageSize - rowGap, 12);
constexpr Rect pagerBox = band(660, 50, 12);
constexpr Rect outerLeft = pagerBox.leftPart(56);
constexpr Rect outerRight = pagerBox.rightPart(56);
// The inner buttons sit one width of 56 and a gap of 8 further in.
constexpr Point inwards{64, 0};

} // namespace

DailyList::DailyList(Node& parent, WordSearchDaily& holder)
    : Node{parent, "puzzles"}, game{holder}, rows{add("holder", rowsBox)}, tfPages{add<Label>(
                                                                               "tf_pages", pagerBox.centred({124, 50}),
                                                                               "", TextStyle{20})},
      btnPrev1{addPageButton("btnPrev1", outerLeft, {"first_page"}, std::nullopt)},
      btnPrev{addPageButton("btnPrev", outerLeft.moved(inwards), {"chevron_left"}, -pageSize)},
      btnNext{addPageButton("btnNext", outerRight.moved(inwards * -1), {"chevron_right"}, pageSize)},
      btnNext5{addPageButton("btnNext5", outerRight, {"fast_forward"}, farStep)} {
    // Added after the rows and buttons of the initializer list, so it has to be lowered to lie
    // beneath them.
    Node& background = add();
    addHeader(background, game.colors(), top_bar::height);
    background.lower();

    game.store.defaultGroup({{"page", 0}});
    page = game.store.numberWithin("page", 0, largestOffset, 0);

    add<Button>("btnMenu", top_bar::exit, buttons::glass, Icon{"close"}).onPress([this] { game.leaveToMenu(); });
    add<Label>("title", top_bar::middle, std::string{game.entry.title}, TextStyle{20, theme::white});
    add<Button>("btnRes", top_bar::mute, buttons::glass, Icon{"leaderboard"}).onPress([this] {
        showRes(game.shell, Game::WordSearchDaily);
    });
    rows.clipChildren();
    // How many puzzles there are isn't known before the first reply, so these two wait for
    // onResLoad.
    btnNext.hide();
    btnNext5.hide();
    enablePageButtons();
    // A random number makes the first request differ on each opening, so a cached reply to an
    // earlier one can't stand in for it.
    loadEntries(fmt::format("&rand{:.12f}", effectsRandom().unit()));
}

Button& DailyList::addPageButton(std::string name, Rect box, Icon icon, std::optional<int> step) {
    auto& button = add<Button>(std::move(name), box, buttons::plain, icon);
    // Reads page at the time of the press. No step means the first page.
    button.onRelease([this, step] { setPage(step ? page + *step : 0); });
    return button;
}

void DailyList::setPage(int offset) {
    if (!allow) return;
    allow = false;
    // Going back 8 from an offset of 4 ends at 0.
    page = std::max(offset, 0);
    enablePageButtons();
    rows.removeChildren();
    loadEntries("");
}

void DailyList::enablePageButtons() {
    btnPrev1.setEnabled(page > 0);
    btnPrev.setEnabled(page > 0);
    // With 20 puzzles, offset 8 allows a next page, as 16 < 20, and offset 16 does not.
    btnNext.setEnabled(page + pageSize < total);
    btnNext5.setEnabled(page + farStep < total);
}

void DailyList::loadEntries(const std::string& cacheBreaker) {
    const ButtonStyle style = buttons::bare.sized(18);
    info.replace(add<Button>("info", rowsBox.centred({220, 48}), style, "LOADING...", Icon{"hourglass_top"}));
    const std::string url =
        fmt::format("{}/loadQuorbix.php?s={}{}", game.shell.settings.dailyServer, page, cacheBreaker);
    info->request({url}, [this](const WebReply& reply) {
        info.remove();
        if (!reply) return errorHandler();
        onResLoad(parseDailyPage(*reply));
    });
}

void DailyList::onResLoad(const DailyPage& reply) {
    // An empty page leaves the known total as it was.
    if (!reply.puzzles.empty()) total = reply.total;
    for (int index = 0; const DailyPuzzle& puzzle : reply.puzzles) {
        const auto record = std::array{puzzle.id, puzzle.category, puzzle.mapcode};
        game.store.defaultGroup({{puzzle.recordKey(), listOf(record)}});
        addRow(puzzle, index++);
    }
    // Saved only after a reply, so a failed load leaves the last page that worked.
    game.store.set("page", page);

    btnPrev1.setVisible(page > 0);
    btnPrev.setVisible(page > 0);
    btnNext.show();
    btnNext5.show();
    enablePageButtons();
    // Rounds up: 17 puzzles make (17 + 7) / 8 = 3 pages. The floor of 1 keeps an empty list from
    // showing 1/0.
    tfPages.setText(fmt::format("{}/{}", page / pageSize + 1, std::max((total + pageSize - 1) / pageSize, 1)));
    allow = true;
}

void DailyList::addRow(const DailyPuzzle& puzzle, int index) {
    // A best of 0 counts as not yet played, and the row then looks new.
    const Score best = game.store.number(puzzle.bestKey());
    auto& row = rows.add<Card>(numbered("row", index),
                               rows.bounds().topPart(rowHeight).moved({0, index * (rowHeight + rowGap)}));
    const Rect room = row.face().inset(7);
    const Color tint = searchTint(static_cast<std::size_t>(index));
    auto& bcc = row.add<Card>("bcc", room.leftPart(room.height), CardStyle::flat(tint, 12));
    auto& done =
        bcc.add<IconView>("done", bcc.bounds().inset(9), Icon{best > 0 ? "check_circle" : "search"}, theme::ink);
    done.setLook(best > 0 ? "played" : "new");

    const Rect texts = room.rightPart(room.width - room.height - 12);
    row.add<Label>("tf_category", texts.topPart(26), toUpper(puzzle.category), TextStyle{18, theme::ink, Align::Left});
    const std::string bestText = best > 0 ? fmt::format(" | YOUR BEST: {} POINTS", best) : "";
    row.add<Label>("tf_date", texts.bottomPart(18), puzzle.datum + bestText,
                   TextStyle{13, theme::mutedInk, Align::Left});
    // Keeps its own copy of the puzzle, as the parsed page is gone once the reply is handled.
    row.onPress([this, puzzle] { game.openPuzzle(puzzle); });
}

void DailyList::errorHandler() {
    for (Button* button : {&btnPrev1, &btnPrev, &btnNext, &btnNext5}) button->hide();
    tfPages.setText("");

    auto& notice = add<Card>("mcOffline", rowsBox.centred({320, 250}));
    const Rect room = notice.face().inset(20, 28);
    notice.add<Picture>("picture", room.topPart(64), "📡");
    notice.add<Label>("title", room.topPart(34).moved({0, 80}), "CONNECTION FAILED", TextStyle{22});
    notice.add<Label>("message", room.bottomPart(70), "The puzzles could not be loaded. Tap here to try again.",
                      TextStyle::sentence(17));
    notice.onPress([this] { game.showList(); });
    const Rect corner = notice.face().inset(6).topPart(theme::touchSize).rightPart(theme::touchSize);
    // Hides the notice, since removing it would take along the button whose press is being
    // handled.
    notice.add<Button>("btnClose", corner, buttons::bare, Icon{"close"}).onPress([&notice] { notice.hide(); });
}

} // namespace quorbix
