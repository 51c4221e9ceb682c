/*
 * Opens a panel on the shell's overlay that sends a score or shows the lists of one game or total.
 * submit and showRes differ in the page they start on, and a callback leads from the submit page
 * on to the lists. Both pages close through closeLeaderboard, which runs the caller's `onClose`
 * before it has the screen check its total.
 */
#include "services/leaderboard.hpp"

#include "services/lists_page.hpp"
#include "services/submit_page.hpp"

namespace quorbix {

namespace {

std::string titleOf(ScoreList list) {
    // The totals are sorted out first: their numbers, 100 and 200, have titles here and do not
    // reach getName.
    if (list == overallTotal) return "OVERALL";
    if (list == challengeTotal) return "CHALLENGES";
    return std::string{getName(list.number)};
}

class Leaderboard final : public ScorePanel {
public:
    Leaderboard(Node& parent, AppShell& appShell, ScoreList scoreList, Action whenClosed)
        : ScorePanel{parent, "leaderboard"}, shell{appShell}, list{scoreList}, onClose{std::move(whenClosed)} {}

    void showSubmitPage(Score score) {
        submitPage = add<SubmitPage>(shell, list, score, [this] { showLists(); });
        submitPage->addHeading(titleOf(list), "btnClose2", [this] { closeLeaderboard(); });
    }

    void showLists() {
        submitPage.remove();
        add<ListsPage>(shell, list).addHeading(titleOf(list), "btnClose", [this] { closeLeaderboard(); });
    }

    void showBest(Score best, bool isNew) override {
        // The submit page is gone once the lists are shown, and never existed if the panel opened
        // on them. A best score that comes then is dropped.
        if (submitPage) submitPage->showBest(best, isNew);
    }

private:
    void closeLeaderboard() {
        remove();
        if (onClose) onClose();
        shell.screen().checkTotal();
        // The daily word search leads back to its list of puzzles.
        const bool isDaily = list == ScoreList{Game::WordSearchDaily};
        // If the panel is closed while the menu is the current state, no game is started.
        if (isDaily && shell.currentState() != State::Menu) shell.playFromSaved(Game::WordSearchDaily);
    }

    AppShell& shell;
    ScoreList list;
    Action onClose;
    Ref<SubmitPage> submitPage;
};

Leaderboard& open(AppShell& shell, ScoreList list, Action onClose) {
    auto& panel = shell.overlay().add<Leaderboard>(shell, list, std::move(onClose));
    shell.leader.replace(panel);
    return panel;
}

} // namespace

void submit(AppShell& shell, ScoreList list, Score score, Action onClose) {
    open(shell, list, std::move(onClose)).showSubmitPage(score);
}

void showRes(AppShell& shell, ScoreList list, Action onClose) { open(shell, list, std::move(onClose)).showLists(); }

bool hasUnsentTotal(const AppShell& shell) {
    const Score overall = shell.mainStore.total();
    // A total of 500 with 450 under "best" counts as unsent; with 500 under both it does not. Nor
    // does a total of 0, whatever is stored.
    return overall > 0 && shell.mainStore.values.number("best") < overall;
}

void submitTotal(AppShell& shell) { submit(shell, overallTotal, shell.mainStore.total()); }

} // namespace quorbix
