// What stands between two words or rounds: a card with a text and a filling bar.
#pragma once

#include "stage/node.hpp"

namespace quorbix {

/// It takes all input below the top bar, then removes itself.
class SpellingInterlude : public Node {
public:
    struct Content {
        std::string text;
        Rect place; ///< on the stage
        Millis time;
        std::string_view picture = {}; ///< above the text, where the place is high enough for one
        std::string textName = "title";
        double barWidth = 230;
    };

    SpellingInterlude(Node& parent, std::string name, const Content& content, Action done);
};

} // namespace quorbix
