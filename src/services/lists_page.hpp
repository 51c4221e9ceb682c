// The leaderboard's second page: the best scores of all time, of today and of yesterday.
#pragma once

#include "services/panel_parts.hpp"
#include "services/score_protocol.hpp"
#include "ui/panel.hpp"
#include "ui/scroll_list.hpp"

namespace quorbix {

class ListsPage : public Panel {
public:
    ListsPage(Node& parent, AppShell& appShell, ScoreList scoreList);

private:
    void load(Period period);
    void showRows(const std::vector<LeaderboardRow>& rows);

    AppShell& shell;
    ScoreList list;
    ScrollList& holder;
    std::vector<Button*> tabs;
    /// What stands in place of the rows. It owns the pending request, so replacing it cancels that.
    Ref<ListStatus> status;
};

} // namespace quorbix
