// The nodes on the stage, as plain data for whoever looks at the app from outside.
#pragma once

#include "platform/geometry.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace quorbix {

class Stage;

/// A shown node as it was when it was looked at.
struct NodeView {
    std::string name;
    std::string path; ///< the names from the root down to it, joined by "/"; nodes without a name add nothing
    Rect box;         ///< on the stage
    double alpha = 1; ///< its own
    std::string text; ///< its own or, if it has none, the texts within it joined by spaces
    bool ownsText = false;
    double textSize = 0; ///< of its own text as drawn, in stage units
    bool cut = false;    ///< its own text does not fit its box
    std::string look;
    bool touch = false; ///< it has a touch handler, and a press on its centre reaches it

    Point centre() const { return box.centre(); }
};

// Each list is in drawing order, so its last node is the topmost. A `name` may be the end of a path: "mcHelp/btnStart".

std::vector<NodeView> shownNodes(const Stage& stage);
std::vector<NodeView> touchableNodes(const Stage& stage);
std::vector<NodeView> nodesNamed(const Stage& stage, std::string_view name);
/// "board/tile" finds board/tile1 and board/tile2.
std::vector<NodeView> nodesStarting(const Stage& stage, std::string_view prefix);
/// All that lies within the nodes of that name, at any depth.
std::vector<NodeView> nodesUnder(const Stage& stage, std::string_view name);

} // namespace quorbix
