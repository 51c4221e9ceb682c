// WORD SEARCH DAILY: a list of published puzzles, and the board on which one is solved against a falling score.
#pragma once

#include "games/wordsearch/daily_protocol.hpp"
#include "shell/game_clip.hpp"

namespace quorbix {

class WordSearchDaily final : public GameClip {
public:
    WordSearchDaily(Node& parent, AppShell& appShell);

    Store& store;

    /// Sets the list up anew, at the last page that arrived.
    void showList();
    void openPuzzle(const DailyPuzzle& puzzle);

private:
    /// The list, or one puzzle.
    Ref<Node> view;
};

} // namespace quorbix
