/*
 * Shows games by category in a panel: the constructor reads the table and makes a tab for each
 * row, and the tabs share one list. Showing takes two steps: showCategory marks the tab, empties
 * the list and puts up a loading notice, and after a short wait startShowing replaces the notice
 * with rows of thumbnails. A thumbnail starts its game.
 */
#include "shell/screens/categories_browser.hpp"

#include "services/panel_parts.hpp"
#include "shell/screens/screenshot.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Rect upperTabsBox{8, 72, 360, 44};
// Moves down by the height of 44 and a gap of 5.
constexpr Rect lowerTabsBox = upperTabsBox.moved({0, 49});
constexpr double tabTextSize = 12;
constexpr Rect listBox{6, 174, 368, 512};
constexpr int columns = 3;
constexpr Size cellSize{121, 226};
constexpr Size thumbSize{95, 171};
constexpr Millis loadingTime = 3 * frameTime;

} // namespace

CategoriesBrowser::CategoriesBrowser(Node& parent, AppShell& appShell)
    : Panel{parent, "categories"}, shell{appShell}, holder{sheet.add<ScrollList>("holder", listBox)} {
    // Closing as the finger comes up leaves the press that opened the panel nothing to reopen.
    addHeading(
        "CATEGORIES", "btnExit", [this] { remove(); }, theme::shell, Acts::OnRelease);

    std::vector<Rect> places = rowOf(3, upperTabsBox, 5);
    // Three places above and four below; an eighth category would make places.at throw.
    std::ranges::copy(rowOf(4, lowerTabsBox, 5), std::back_inserter(places));
    for (const Row& row : shell.library.table("shell/categories")) {
        std::vector<Game> games;
        // The first cell is the tab's name, so each row needs at least that one; the others must
        // be numbers of known games, or stoi or value throws.
        for (const std::string& number : std::span{row}.subspan(1))
            games.push_back(gameByNumber(std::stoi(number)).value());

        const std::size_t index = categories.size();
        auto& tab = sheet.add<Button>(numbered("c", index + 1), places.at(index), buttons::plain,
                                      fmt::format("{} ({})", row.front(), games.size()));
        tab.nameCaption("tf_name");
        // Keeps the index and not a reference, since categories still grows and may move its
        // elements.
        tab.onPress([this, index] { showCategory(index); });
        categories.push_back({tab, std::move(games)});
    }
    // Comes after the loop, as it needs the first category to exist.
    showCategory(0);
}

void CategoriesBrowser::showCategory(std::size_t index) {
    for (std::size_t i = 0; i < categories.size(); ++i) markTab(categories[i].tab, i == index, tabTextSize);
    holder.clear();
    // The tab answers first, and the pictures are read once that has been painted.
    mcLoad.replace(sheet.add<ListStatus>(listBox)).setName("mcLoad");
    mcLoad->after(loadingTime, [this, index] { startShowing(categories[index].games); });
}

void CategoriesBrowser::startShowing(const std::vector<Game>& games) {
    mcLoad.remove();
    // Seven games give rows starting at 0, 3 and 6, the last with one thumbnail in its left cell.
    for (std::size_t first = 0; first < games.size(); first += columns) {
        Node& row = holder.addRow("row", cellSize.height);
        const GridLayout cells{row.bounds().leftPart(columns * cellSize.width), columns, 1};
        for (std::size_t i = first; i < std::min(first + columns, games.size()); ++i) {
            addThumbnail(row, numbered("b", i + 1), cells.box(static_cast<int>(i - first)), games[i]);
        }
    }
}

void CategoriesBrowser::addThumbnail(Node& row, std::string name, Rect box, Game game) {
    auto& button = row.add<Card>(std::move(name), box, CardStyle::raised(theme::white, 14).withInset(2));
    // The strip is 16 higher than the picture, which leaves 8 above and below it.
    const Rect place = button.face().topPart(thumbSize.height + 16).centred(thumbSize);
    button.add<Screenshot>(shell, "thumb", place, game, Screenshot::Kind::Thumbnail);
    button.add<Label>("tf_name", button.face().inset(4, 3).bottomPart(34), std::string{entryOf(game).title},
                      TextStyle{.size = 13, .wraps = true});
    // The list scrolls under the finger, so a thumbnail waits for the finger to come up on it.
    button.onRelease([this, game] { shell.startGame(game); });
}

} // namespace quorbix
