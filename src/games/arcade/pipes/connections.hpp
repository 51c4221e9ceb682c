// CONNECTIONS: turn the pipes of ten levels until no end is open, while a running total drips away.
#pragma once

#include "games/arcade/pipes/pipe_board.hpp"
#include "shell/game_clip.hpp"

namespace quorbix {

class Connections final : public GameClip {
public:
    Connections(Node& parent, AppShell& appShell);

    /// The how-to picture.
    static void illustrate(Node& picture);

private:
    void offerToResume(int savedLevel, Score savedScore);
    void startLevel(int number);
    void checkHits();
    void showInter();
    void addSubmit(Node& panel, Rect box);
    void saveProgress(Score total, int nextLevel);

    Store& saved;
    Table levels;
    Pill* tfLevel = nullptr;
    Ref<PipeBoard> board;
    Ref<Node> inter;
    Timer drip;

    int level = 1;
    bool hasSubmitted = false;
};

} // namespace quorbix
