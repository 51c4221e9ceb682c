/*
 * Gathers all that must be drawn again into one rectangle in stage space, then paints the tree
 * within a given area. Measuring walks down from the root, adds the old and new place of each
 * changed node, and stores the boxes by which drawing later skips whole branches. Both public ways
 * in refresh first, as drawing relies on those boxes. The walk is left out while nothing is marked
 * stale.
 */
#include "stage/renderer.hpp"

#include "stage/node.hpp"

#include <utility>

namespace quorbix {
namespace {

/// Room for the soft edge of a shape.
constexpr double bleed = 1;

} // namespace

void Renderer::damage(Rect area) {
    damaged = damaged.united(area);
    isStale = true;
}

Rect Renderer::takeDamage(Node& root) {
    refresh(root);
    return std::exchange(damaged, {});
}

void Renderer::paint(Node& root, Painter& painter, Rect area) {
    refresh(root);
    draw(root, painter, {}, area);
}

void Renderer::refresh(Node& root) {
    if (isStale) measure(root, {}, stageBox, false);
    // Cleared after the walk, because `measure` calls `damage`, which sets it again.
    isStale = false;
}

void Renderer::measure(Node& node, const Transform& parentToStage, Rect window, bool ancestorChanged) {
    const bool hasChanged = std::exchange(node.changed, false) || ancestorChanged;
    const Transform toStage = parentToStage * node.toParent();
    // `painted` takes in the children, so its old area wipes the whole branch without a visit to
    // them. It is left empty, so later walks add nothing for a node that stays hidden.
    if (node.removed || !node.visible || node.opacity <= 0 || toStage.isFlat()) {
        damage(std::exchange(node.painted, {}));
        node.inked = {};
        return;
    }

    // The exchange stands first, so that the flag is cleared even when `hasChanged` would settle
    // the matter alone.
    if (std::exchange(node.inkChanged, false) || hasChanged) {
        const Rect ink = node.inkBounds();
        damage(node.inked);
        node.inked = ink.isEmpty() ? Rect{} : toStage.apply(ink).inset(-bleed).intersected(window);
        damage(node.inked);
    }

    // Narrows the window for the children only; the node's own ink was cut by the window of its
    // ancestors.
    if (node.clipCorners) window = window.intersected(toStage.apply(node.bounds()).inset(-bleed));
    node.painted = node.inked;
    for (const auto& child : node.childNodes) {
        measure(*child, toStage, window, hasChanged);
        node.painted = node.painted.united(child->painted);
    }
}

void Renderer::draw(const Node& node, Painter& painter, const Transform& parentToStage, Rect area) {
    if (node.removed || !node.painted.overlaps(area)) return;

    const Transform toParent = node.toParent();
    const Transform toStage = parentToStage * toParent;
    const bool isFaded = node.opacity < 1;
    painter.save();
    // A faded node is drawn with its children into one layer, so that they fade as a single
    // picture. The painter is still in the parent's space here, which is why the stage box goes
    // back through the parent's inverse.
    if (isFaded) {
        // The clip keeps the layer small.
        painter.clip(parentToStage.inverse().apply(node.painted.inset(-bleed)), {});
        painter.beginLayer();
        painter.save();
    }
    if (!toParent.isFlat()) {
        painter.transform(toParent);
        if (node.inked.overlaps(area)) node.paint(painter);
        if (node.clipCorners) painter.clip(node.bounds(), *node.clipCorners);
        for (const auto& child : node.childNodes) draw(*child, painter, toStage, area);
    }
    if (isFaded) {
        painter.restore();
        painter.endLayer(node.opacity);
    }
    painter.restore();
}

} // namespace quorbix
