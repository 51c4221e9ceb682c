// Brings touches, keys and the wheel to the nodes that they are meant for.
#pragma once

#include "stage/node.hpp"

namespace quorbix {

class InputRouter {
public:
    void touch(Node& root, TouchPhase phase, Point at);
    void cancelTouch(Node& root);
    static void wheel(Node& root, Point at, double units);
    static void key(Node& root, Key key);
    static void type(Node& root, std::string_view text);

    static Node* targetAt(Node& root, Point at);

private:
    using Filter = bool (*)(const Node&);

    /// The topmost live node that passes the filter or is a cover, under the point if one is given.
    static Node* find(Node& node, std::optional<Point> inParent, Filter wanted);
    static bool isLive(const Node& node);
    static void call(const Ref<Node>& node, Action Node::Handlers::*handler);

    void press(Node& root, Point at);
    void release(Node& root, Point at);
    void hover(Node* node);
    void collectListeners(Node& node, const Node* cover);
    void report(const Node& root, TouchPhase phase, Point at);

    bool isDown = false;
    std::uint64_t firstNewNode = 0; ///< of the present gesture: this one and later ones are not hovered
    Point lastPlace;
    Ref<Node> pressed;
    Ref<Node> hovered;
    std::vector<Ref<Node>> screenListeners; ///< of the present gesture
};

} // namespace quorbix
