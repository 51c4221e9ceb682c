// MEMORY CARDS: learn nine cards by heart, then find the one that is asked for.
#pragma once

#include "games/arcade/rising_hearts.hpp"
#include "shell/game_clip.hpp"

namespace quorbix {

class MemoryCards final : public GameClip {
public:
    MemoryCards(Node& parent, AppShell& appShell);

private:
    class Round;

    void startMe();
    void showNext();

    Ref<Pill> tfLevel;
    Ref<RisingHearts> hearts;
    Ref<Node> round;
    int level = 0;
};

} // namespace quorbix
