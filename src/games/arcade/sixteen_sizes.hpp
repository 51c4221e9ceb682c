// 16 SIZES: clear the shelves from the smallest square to the largest, while the score runs down as a clock.
#pragma once

#include "games/arcade/rising_hearts.hpp"
#include "shell/game_clip.hpp"

namespace quorbix {

class SixteenSizes final : public GameClip {
public:
    SixteenSizes(Node& parent, AppShell& appShell);

    /// The how-to picture.
    static void illustrate(Node& picture);

private:
    void launch();
    void startLevel();
    void take(Node& square);
    void refuse(Node& bc);
    void nextLevel();
    void showEnd();

    Ref<Label> caption;
    Ref<RisingHearts> hearts;
    Ref<Node> squares;
    int level = 1;
    /// The place, by size, of the next square to take.
    int current = 0;
};

} // namespace quorbix
