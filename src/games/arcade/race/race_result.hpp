// The sheet that ends a race. It leaves the car and the top bar in sight.
#pragma once

#include "shell/game.hpp"
#include "ui/button.hpp"

namespace quorbix {

class RaceResult : public Card {
public:
    struct Outcome {
        bool crashed;
        Score result;
        Score best;
        bool isRecord;
    };

    RaceResult(Node& parent, const Outcome& outcome, Action restart, Action submit);
};

} // namespace quorbix
