// The leaderboard: a panel that sends a score under a nickname, and shows the lists of one game.
#pragma once

#include "shell/app_shell.hpp"

namespace quorbix {

/// What a score is sent and listed under: a game, or one of the two totals.
struct ScoreList {
    int number;

    constexpr ScoreList(Game game) : number{numberOf(game)} {}
    constexpr explicit ScoreList(int total) : number{total} {}

    friend constexpr bool operator==(ScoreList, ScoreList) = default;
};

inline constexpr ScoreList overallTotal{100};
inline constexpr ScoreList challengeTotal{200};

/// Opens the panel on its submit page. It outlasts a change of state, so `onClose` should hold nodes by `Ref`.
void submit(AppShell& shell, ScoreList list, Score score, Action onClose = {});
/// Opens the panel on its lists.
void showRes(AppShell& shell, ScoreList list, Action onClose = {});

/// Whether the overall total has grown since it was last sent.
bool hasUnsentTotal(const AppShell& shell);
void submitTotal(AppShell& shell);

} // namespace quorbix
