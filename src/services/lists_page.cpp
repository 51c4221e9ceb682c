/*
 * Shows one list of scores at a time, chosen by three tabs. load marks the tab, empties the rows
 * and puts up a new status, which makes the request; the reply goes to showRows, or the status
 * tells of the failure. The constructor ends with the first load, since that marks the tabs and
 * they have to exist by then.
 */
#include "services/lists_page.hpp"

#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Rect tabsBox{12, 76, 352, 48};
constexpr Rect rowsBox{8, 134, 362, 524};
constexpr Rect footBox{12, 662, 352, 26};
constexpr double rowHeight = 47;
constexpr std::array tabTitles{"ALL TIME", "TODAY", "YESTERDAY"};
constexpr double tabTextSize = 14;

} // namespace

ListsPage::ListsPage(Node& parent, AppShell& appShell, ScoreList scoreList)
    : Panel{parent, "lists"}, shell{appShell}, list{scoreList}, holder{sheet.add<ScrollList>("holder", rowsBox)} {
    for (const Rect place : rowOf(tabTitles.size(), tabsBox, 8)) {
        // Taken before the tab is added, so it runs 0, 1, 2. It is later cast to Period, so the
        // titles must stand in the order of that enum.
        const std::size_t index = tabs.size();
        tabs.push_back(&sheet.add<Button>(numbered("btn", index + 1), place, buttons::plain, tabTitles[index]));
        tabs.back()->onPress([this, index] { load(static_cast<Period>(index)); });
    }
    if (shell.settings.server.empty()) {
        sheet.add<Label>("tf_source", footBox, "Scores sent from this device",
                         TextStyle::sentence(14, theme::mutedInk));
    }
    load(shell.mainStore.isOn(option::todaysListFirst) ? Period::Today : Period::AllTime);
}

void ListsPage::load(Period period) {
    for (std::size_t i = 0; i < tabs.size(); ++i) markTab(*tabs[i], static_cast<Period>(i) == period, tabTextSize);
    holder.clear();
    // With the old request gone, a late reply for the tab just left cannot add its rows to this
    // one's.
    status.replace(sheet.add<ListStatus>(rowsBox));
    status->request(listRequest(shell, list, period),
                    [this](const WebReply& reply) { reply ? showRows(parseList(*reply)) : status->showFailure(); });
}

void ListsPage::showRows(const std::vector<LeaderboardRow>& rows) {
    rows.empty() ? status->showEmpty("NO SCORES YET") : status.remove();

    int place = 0;
    for (const LeaderboardRow& row : rows) {
        Node& entry = holder.addRow("Entry", rowHeight);
        // `place` is raised here, before the label below reads it, so the first row is "01." and
        // gets the yellow card.
        const Color color = ++place == 1 ? theme::yellowTile : theme::white;
        auto& card = entry.add<Card>("card", entry.bounds().inset(5, 2.5), CardStyle::flat(color, 12));
        const Rect room = card.bounds().inset(12, 0);
        card.add<Label>("tf_id", room.leftPart(40), fmt::format("{:02}.", place),
                        TextStyle{16, theme::ink, Align::Left});
        // In a row 362 wide the room is 328: the nick takes 40 to 240, and the score starts at
        // 244.
        card.add<Label>("tf_nick", room.leftPart(200).moved({40, 0}), toUpper(row.nick),
                        TextStyle{17, theme::ink, Align::Left});
        card.add<Label>("tf_score", room.rightPart(84), row.score, TextStyle{18, theme::ink, Align::Right});
    }
}

} // namespace quorbix
