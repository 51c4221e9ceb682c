// The tree of nodes, with the clock, the chance and the input that they share.
#pragma once

#include "stage/input_router.hpp"
#include "stage/node.hpp"
#include "stage/random.hpp"
#include "stage/renderer.hpp"
#include "stage/scheduler.hpp"

namespace quorbix {

class Stage {
public:
    Stage(Typesetter& typesetter, Web& web, std::uint32_t seed);
    ~Stage();

    Node& root() { return *rootNode; }
    const Node& root() const { return *rootNode; }
    Millis now() const { return scheduler.now(); }
    Typesetter& typesetter() const { return textSetter; }

    /// Runs one event from outside, then what it deferred, and frees the nodes that it removed.
    void handle(const Action& event);
    /// Runs `action` once the present event's handler has returned.
    void defer(Action action);

    void touch(TouchPhase phase, Point at);
    void wheel(Point at, double units);
    void key(Key key);
    void type(std::string_view text);
    /// Lets go of a finger that is down.
    void cancelTouch();
    /// The node that a press at this point would reach.
    const Node* touchTarget(Point at) const;

    void advance(Millis by);
    std::optional<Millis> idleTime() const;
    /// How many timers and tweens are running.
    std::size_t runningCount() const { return scheduler.runningCount(); }

    Rect takeDamage() { return renderer.takeDamage(*rootNode); }
    void paint(Painter& painter, Rect area) { renderer.paint(*rootNode, painter, area); }

private:
    friend class Node;

    void settle();
    void sweep(Node& node);

    Typesetter& textSetter;
    Web& web;
    Random gameRandom;
    Random effectsRandom;
    Scheduler scheduler;
    Renderer renderer;
    InputRouter input;
    std::vector<Action> deferred;
    bool handling = false;
    bool hasRemovedNodes = false;
    std::unique_ptr<Node> rootNode; // last, since nodes call on all of the above as they end
};

} // namespace quorbix
