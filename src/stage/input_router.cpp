/*
 * Finds the node that an input is meant for and calls its handlers. A touch gesture runs from
 * press to release: the press fixes the target and the listeners, moves change what is hovered,
 * and the release ends both. Wheel, keys and text keep no state and look for their node afresh.
 * Handlers may remove nodes, so the gesture holds Refs and checks that a node is live before
 * calling it.
 */
#include "stage/input_router.hpp"

#include "stage/node_state.hpp"

namespace quorbix {

Node* InputRouter::find(Node& node, std::optional<Point> inParent, Filter wanted) {
    // A node that fails here takes its whole subtree out of the search.
    if (node.removed || !node.visible || !node.touchable) return nullptr;

    std::optional<Point> local;
    if (inParent) {
        const Transform toParent = node.toParent();
        // A flat transform, such as one with a scale of 0, has no inverse to bring the point into
        // the node.
        if (toParent.isFlat()) return nullptr;
        local = toParent.inverse().apply(*inParent);
    }
    const bool isInside = !local || node.bounds().contains(*local);
    // Without clipping, a child that sticks out of its parent can still be hit there.
    if (node.clipCorners && !isInside) return nullptr;

    // Later children lie above earlier ones, so the last is asked first.
    for (auto child = node.childNodes.rbegin(); child != node.childNodes.rend(); ++child) {
        if (Node* found = find(**child, local, wanted)) return found;
    }
    // The filter is called only for a node that has handlers, so it may read `ownHandlers`
    // unchecked. A cover is returned even without any, which keeps the input from what lies below
    // it.
    return isInside && (node.cover || (node.ownHandlers && wanted(node))) ? &node : nullptr;
}

Node* InputRouter::targetAt(Node& root, Point at) {
    return find(root, at, [](const Node& node) { return node.hasTouchHandler(); });
}

bool InputRouter::isLive(const Node& node) {
    return node.touchable && node.visible && !node.removed && (node.parent() == nullptr || isLive(*node.parent()));
}

// Handlers are called on a copy, since one may replace itself.
void InputRouter::call(const Ref<Node>& node, Action Node::Handlers::*handler) {
    if (!node || !node->ownHandlers || !isLive(*node)) return;
    if (const Action action = (*node->ownHandlers).*handler) action();
}

void InputRouter::touch(Node& root, TouchPhase phase, Point at) {
    if (phase == TouchPhase::Press) {
        // A press during a gesture first ends that gesture where it last was, so the node held
        // until then is told of its release.
        cancelTouch(root);
        press(root, at);
    } else if (isDown && phase == TouchPhase::Move) {
        hover(targetAt(root, at));
        report(root, phase, at);
    } else if (isDown) {
        release(root, at);
    }
    lastPlace = at;
}

void InputRouter::cancelTouch(Node& root) {
    if (isDown) release(root, lastPlace);
}

void InputRouter::press(Node& root, Point at) {
    isDown = true;
    // Noted before any handler runs, so that nodes made by the press can be told from older ones.
    firstNewNode = Node::nodesMade;
    Node* target = targetAt(root, at);
    pressed = target != nullptr ? Ref<Node>{*target} : Ref<Node>{};

    const Node* cover = target;
    while (cover != nullptr && !cover->cover) cover = cover->parent();
    screenListeners.clear();
    // Gathered before the handlers run, so listeners that the press adds do not hear this gesture.
    // If the target is under a cover, listeners outside that cover are left out too.
    collectListeners(root, cover);

    if (pressed) pressed->pressedChanged(true);
    call(pressed, &Node::Handlers::press);
    hover(pressed.get());
    report(root, TouchPhase::Press, at);
}

void InputRouter::release(Node& root, Point at) {
    isDown = false;
    // Settled before the calls below, whose handlers may move or remove nodes. With nothing
    // pressed and nothing hit it is true, and `call` then returns at once.
    const bool isOnPressed = targetAt(root, at) == pressed.get();
    if (pressed) pressed->pressedChanged(false);
    hover(nullptr);
    report(root, TouchPhase::Release, at);
    if (isOnPressed) call(pressed, &Node::Handlers::release);
}

// What the gesture's press has opened, a new screen or panel, is not slid onto by the rest of it.
void InputRouter::hover(Node* node) {
    if (node != nullptr && node->serial >= firstNewNode) node = nullptr;
    if (node == hovered.get()) return;
    // `hovered` is replaced before either handler is called, so a handler that leads back here
    // finds it up to date.
    const Ref<Node> left = hovered;
    hovered = node != nullptr ? Ref<Node>{*node} : Ref<Node>{};
    call(left, &Node::Handlers::leave);
    call(hovered, &Node::Handlers::enter);
}

void InputRouter::collectListeners(Node& node, const Node* cover) {
    const bool listens = node.ownHandlers && node.ownHandlers->screenTouch;
    if (listens && (cover == nullptr || node.isWithin(*cover))) screenListeners.emplace_back(node);
    for (const auto& child : node.childNodes) collectListeners(*child, cover);
}

void InputRouter::report(const Node& root, TouchPhase phase, Point at) {
    // The point is converted to the coordinates of the node that is told.
    const auto tell = [&](const Ref<Node>& node, auto Node::Handlers::*handler) {
        if (!node || !node->ownHandlers || !isLive(*node)) return;
        if (const auto action = (*node->ownHandlers).*handler)
            action({phase, node->pointFrom(root, at), pressed.get()});
    };
    tell(pressed, &Node::Handlers::drag);
    for (const Ref<Node>& listener : screenListeners) tell(listener, &Node::Handlers::screenTouch);
}

void InputRouter::wheel(Node& root, Point at, double units) {
    // A topmost cover with no wheel handler ends the search; its handler is then empty and nothing
    // is called.
    Node* target = find(root, at, [](const Node& node) { return bool{node.ownHandlers->wheel}; });
    if (target == nullptr) return;
    if (const auto action = target->handlers().wheel) action(units);
}

void InputRouter::key(Node& root, Key key) {
    Node* node = find(root, {}, [](const Node& listener) { return bool{listener.ownHandlers->key}; });
    // The key climbs from the node found through its parents, up to and including the nearest
    // cover.
    for (; node != nullptr; node = node->cover ? nullptr : node->parent()) {
        if (const auto action = node->handlers().key) action(key);
    }
}

void InputRouter::type(Node& root, std::string_view text) {
    // Unlike a key, text goes to one node and does not climb.
    Node* target = find(root, {}, [](const Node& node) { return bool{node.ownHandlers->text}; });
    if (target == nullptr) return;
    if (const auto action = target->handlers().text) action(text);
}

} // namespace quorbix
