// Five lives, of which a lost one flies up and off the screen.
#pragma once

#include "ui/lives_row.hpp"

namespace quorbix {

class RisingHearts : public LivesRow {
public:
    static constexpr int heartCount = 5;

    /// A lost heart rises to `top` on the stage in `time`.
    struct Flight {
        double top;
        Millis time;
    };

    /// The hearts are named by the stem and a number from 1.
    RisingHearts(Node& parent, std::string_view stem, Flight lostHeart);

    /// True while a life is left.
    bool loseOne();

private:
    Flight flight;
};

} // namespace quorbix
