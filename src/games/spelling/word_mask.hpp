// What hides the word of HIDDEN WORD, and opens further at each of its six states.
#pragma once

#include "stage/node.hpp"

namespace quorbix {

/// Its look names the sequence in which it opens.
class WordMask : public Node {
public:
    static constexpr int lastState = 6;

    /// One of the four sequences, chosen by `chance`, at state 1.
    WordMask(Node& parent, Rect box, Random& chance);

    int state() const { return shownState; }
    void openFurther();

protected:
    void paint(Painter& painter) const override;
    Rect inkBounds() const override { return bounds(); }

private:
    std::size_t sequence;
    std::uint32_t salt;
    int shownState = 1;
};

} // namespace quorbix
