// What is shown before play. Each removes itself, then calls `done` once.
#pragma once

#include "ui/label.hpp"

namespace quorbix {

/// A game's picture and title over a bar that fills, on a backdrop of its own.
class IntroBar : public Node {
public:
    struct Poster {
        std::string_view picture;
        std::string_view title;
        Fill backdrop;
    };

    IntroBar(Node& parent, Poster poster, Millis time, Action done, double width = 200);
};

/// 3, 2, 1 in a disc. It lets touches pass.
class StartCountdown : public Node {
public:
    struct Timing {
        std::array<Millis, 3> beats; ///< when each number appears
        Millis end;
    };

    StartCountdown(Node& parent, Point centre, Timing timing, const Action& onBeat, Action done);
};

/// A ribbon that crosses the screen with a text such as "ROUND 2/8". It lets touches pass unless it is made a cover,
/// and then leaves the top bar free.
class RoundBanner : public Node {
public:
    RoundBanner(Node& parent, std::string text, Millis time, Action done = {});
};

} // namespace quorbix
