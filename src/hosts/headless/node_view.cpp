/*
 * Walks the stage from its root and copies each node that passes a test into a NodeView. The
 * public functions differ in the test they hand to nodesWhere, while collect makes the walk and
 * viewOf takes the copy. A hidden or removed node is skipped together with all that it holds.
 * Nothing is kept between calls, so a list doesn't follow later changes to the stage.
 */
#include "hosts/headless/node_view.hpp"

#include "stage/stage.hpp"

namespace quorbix {
namespace {

bool isPresent(const Node& node) { return node.isVisible() && !node.isRemoved(); }

const Node* namedAncestor(const Node& node) {
    const Node* above = node.parent();
    while (above != nullptr && above->name().empty()) above = above->parent();
    return above;
}

// Builds the path from the root down by recursion. "btnStart" in an unnamed node in "mcHelp" gives
// "mcHelp/btnStart", and the unnamed node itself gets "mcHelp".
std::string pathOf(const Node& node) {
    const Node* above = namedAncestor(node);
    if (above == nullptr) return node.name();
    return node.name().empty() ? pathOf(*above) : pathOf(*above) + '/' + node.name();
}

enum class Match { Whole, Start };

// Compares from the right: the last part with this node, the rest with its nearest named ancestor.
// `match` isn't passed on, so with Start only the last part may be a beginning: "board/tile"
// accepts tile1 in board, but not in board2.
bool pathEndsWith(const Node& node, std::string_view ending, Match match = Match::Whole) {
    const std::size_t slash = ending.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? ending : ending.substr(slash + 1);
    // An unnamed node never matches, not even an empty ending.
    if (node.name().empty() || !(match == Match::Whole ? node.name() == last : node.name().starts_with(last)))
        return false;
    if (slash == std::string_view::npos) return true;

    const Node* above = namedAncestor(node);
    return above != nullptr && pathEndsWith(*above, ending.substr(0, slash));
}

std::string textWithin(const Node& node) {
    // A text of its own ends the search even when it is empty.
    if (const auto own = node.describe().text) return *own;

    std::string joined;
    for (const auto& child : node.children()) {
        const std::string text = isPresent(*child) ? textWithin(*child) : "";
        if (!joined.empty() && !text.empty()) joined += ' ';
        joined += text;
    }
    return joined;
}

bool isTouchable(const Node& node) {
    if (!node.hasTouchHandler()) return false;
    const Point centre = node.boxOnStage().centre();
    // Another node may take the press at the centre, and then this one doesn't count.
    return stageBox.contains(centre) && node.stage().touchTarget(centre) == &node;
}

// The root of the determinant's size is the mean scale: stretched 2 by 4.5, the determinant is 9,
// and text of size 10 is drawn at 30. Without `abs`, a mirrored node would give no number.
NodeView viewOf(const Node& node) {
    const Description description = node.describe();
    return {.name = node.name(),
            .path = pathOf(node),
            .box = node.boxOnStage(),
            .alpha = node.alpha(),
            .text = textWithin(node),
            .ownsText = description.text.has_value(),
            .textSize = description.textSize * std::sqrt(std::abs(node.toStage().determinant())),
            .cut = description.cut,
            .look = description.look,
            .touch = isTouchable(node)};
}

void collect(const Node& parent, const auto& isWanted, std::vector<NodeView>& views) {
    for (const auto& child : parent.children()) {
        if (!isPresent(*child)) continue;
        // The parent goes in before its children, which keeps the drawing order. Children are
        // searched even if the parent isn't wanted.
        if (isWanted(*child)) views.push_back(viewOf(*child));
        collect(*child, isWanted, views);
    }
}

std::vector<NodeView> nodesWhere(const Stage& stage, const auto& isWanted) {
    std::vector<NodeView> views;
    collect(stage.root(), isWanted, views);
    return views;
}

} // namespace

std::vector<NodeView> shownNodes(const Stage& stage) {
    return nodesWhere(stage, [](const Node&) { return true; });
}

std::vector<NodeView> touchableNodes(const Stage& stage) { return nodesWhere(stage, isTouchable); }

std::vector<NodeView> nodesNamed(const Stage& stage, std::string_view name) {
    return nodesWhere(stage, [name](const Node& node) { return pathEndsWith(node, name); });
}

std::vector<NodeView> nodesStarting(const Stage& stage, std::string_view prefix) {
    return nodesWhere(stage, [prefix](const Node& node) { return pathEndsWith(node, prefix, Match::Start); });
}

std::vector<NodeView> nodesUnder(const Stage& stage, std::string_view name) {
    return nodesWhere(stage, [name](const Node& node) {
        // Starts above the node, so a node of that name isn't listed for its own sake, only when
        // it lies within another.
        const Node* above = namedAncestor(node);
        while (above != nullptr && !pathEndsWith(*above, name)) above = namedAncestor(*above);
        return above != nullptr;
    });
}

} // namespace quorbix
