// ZUVARUDE VEDI: forty levels of digging, with the won ones kept in a store of its own.
#pragma once

#include "games/arcade/boards/dig_level.hpp"
#include "ui/panel.hpp"

namespace quorbix {

class DiamondDig final : public GameClip {
public:
    DiamondDig(Node& parent, AppShell& appShell);

private:
    void offerSavedGame();
    void newGame();
    void showProgress();
    void startLevel();
    bool isLastLevel() const;
    void keepWin();
    void saveGame(Score total, int nextLevel);
    void showInfo(bool won);
    void clickNext(bool won);
    void submitBetween();

    Store& store;
    /// A row for each level: its target and its digs.
    const Table levels;
    int level = 1;
    /// The points of the levels won so far.
    Score gameScore = 0;

    Node& scene;
    Node& levelLayer;
    Pill& tfLevel;
    Ref<DigLevel> playing;
    Ref<Dialog> mcOver;
};

} // namespace quorbix
