// A window on rows that may be longer than it; it scrolls by drag and by wheel.
#pragma once

#include "stage/node.hpp"

namespace quorbix {

/// Buttons in the rows should act on release: a drag then does not press them.
class ScrollList : public Node {
public:
    ScrollList(Node& parent, std::string name, Rect box);

    /// An empty node of the list's width, under the rows before it.
    Node& addRow(std::string name, double height);
    void clear();
    void scrollTo(double top);

private:
    void follow(const Touch& touch);

    Node& rows;
    Node& thumb;
    std::optional<double> pressY;
    double topAtPress = 0;
    bool isDragged = false;
};

} // namespace quorbix
