// Anything that stands on the stage. A node owns its children and all that it starts, and they end with it.
#pragma once

#include "platform/application.hpp"
#include "stage/random.hpp"
#include "stage/timer.hpp"
#include "stage/tween.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorbix {

class Node;
class Stage;

struct Touch {
    TouchPhase phase;
    Point at;            ///< in the space of the node that listens
    const Node* pressed; ///< the node that took the press of this gesture, if any
};

/// How a node shows up in the driver's tree, beyond its name and box.
struct Description {
    std::optional<std::string> text;
    double textSize = 0; ///< in the node's own units
    bool cut = false;
    std::string look;
};

/// A node's box lies in its parent's space, and its children are placed from the box's top left corner.
/// Every node takes its parent as the first argument of its constructor and is made by `parent.add<T>(...)`,
/// so a constructor can already add children and start timers.
class Node {
public:
    /// Without a box the node has its parent's size.
    explicit Node(Node& parent, std::string name = {});
    Node(Node& parent, std::string name, Rect box);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    template <class T = Node, class... Args> T& add(Args&&... args) {
        auto child = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *child;
        adopt(std::move(child));
        return added;
    }

    /// Takes the node off the stage and ends all that it started. Its memory lasts until the end of the event.
    void remove();
    void removeChildren();
    bool isRemoved() const { return removed; }
    /// Puts the node above, or below, its siblings.
    void raise();
    void lower();

    const std::string& name() const { return nodeName; }
    void setName(std::string name) { nodeName = std::move(name); }
    Node* parent() const { return parentNode; }
    /// In drawing order. May hold nodes that were removed during this event.
    const std::vector<std::unique_ptr<Node>>& children() const { return childNodes; }
    bool isWithin(const Node& ancestor) const;
    Stage& stage() const { return ownStage; }

    // Place and look

    Rect box() const { return ownBox; }
    /// The box as the node's children see it.
    Rect bounds() const { return {0, 0, ownBox.width, ownBox.height}; }
    Point position() const { return ownBox.origin(); }
    Point centre() const { return ownBox.centre(); }
    void setBox(Rect box);
    void setPosition(Point topLeft) { setBox({topLeft.x, topLeft.y, ownBox.width, ownBox.height}); }
    void setCentre(Point centre) { setBox(Rect::around(centre, ownBox.size())); }

    /// Scale and rotation turn about the pivot, given as a share of the box: its centre unless set.
    void setPivot(Point share);
    Point scale() const { return ownScale; }
    void setScale(double both) { setScale(both, both); }
    /// A negative factor mirrors.
    void setScale(double x, double y);
    double rotation() const { return degrees; }
    void setRotation(double clockwiseDegrees);
    /// Shifts the picture for an effect, leaving the box where the layout put it.
    void setOffset(Point offset);

    double alpha() const { return opacity; }
    void setAlpha(double alpha);
    bool isVisible() const { return visible; }
    void setVisible(bool shown);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// Visible, like all of its ancestors.
    bool isShown() const;
    /// Nothing of the children is seen or touched outside the box.
    void clipChildren(Corners corners = {});
    /// One word for the node's colour, kind or face, by which the driver tells it from its like.
    void setLook(std::string word) { lookWord = std::move(word); }

    Transform toParent() const;
    Transform toStage() const;
    Rect boxOnStage() const { return toStage().apply(bounds()); }
    /// Where a point of another node's space lies in this one's.
    Point pointFrom(const Node& other, Point point) const;

    // Input. A press goes to the topmost shown node under the finger that has a touch handler or is a cover.

    void onPress(Action handler);
    /// The finger went down on the node and came up on it.
    void onRelease(Action handler);
    /// The finger, while down, comes onto or off the node.
    void onEnter(Action handler);
    void onLeave(Action handler);
    /// The whole gesture that began on the node, wherever the finger goes.
    void onDrag(std::function<void(const Touch&)> handler);
    /// Every gesture on the screen, except one that begins on a cover which this node is not part of.
    void onScreenTouch(std::function<void(const Touch&)> handler);
    void onWheel(std::function<void(double units)> handler);
    /// Keys and typed text go to the topmost shown node that listens, unless a cover lies above it.
    /// A key goes on from there to its ancestors, as far as the first cover.
    void onKey(std::function<void(Key)> handler);
    void onText(std::function<void(std::string_view)> handler);

    /// A cover takes the input meant for whatever lies under it.
    void makeCover();
    /// While off, the node and its children let all input pass.
    void setTouchable(bool on) { touchable = on; }
    bool hasTouchHandler() const;

    // Time

    Timer after(Millis delay, Action action);
    /// Ticks for ever, or `count` times.
    Timer every(Millis period, Action action, int count = 0);
    Timer everyFrame(Action action) { return every(frameTime, std::move(action)); }

    /// Takes each named property over from any tween that has it; a tween left with none never reports.
    void tween(const Pose& to, Millis time, Ease ease = Ease::Out, Action done = {});
    /// Calls `step` with an eased share that runs from 0 to exactly 1.
    Timer animate(Millis time, std::function<void(double)> step, Ease ease = Ease::Linear, Action done = {});
    void stopTweens();

    /// Ends the timers, tweens and requests of the node and all below it, and makes them deaf to input.
    void freeze();

    /// The reply is dropped if the node ends first.
    void request(WebRequest request, std::function<void(WebReply)> done);

    Millis now() const;
    /// The generator that decides the game.
    Random& random() const;
    /// The generator for decoration, so that effects never change what is dealt.
    Random& effectsRandom() const;

    virtual Description describe() const;

protected:
    /// Draws the node itself, under its children, within `inkBounds`.
    virtual void paint(Painter&) const {}
    virtual Rect inkBounds() const { return {}; }
    /// Called when the finger goes down on the node, and when it lets go.
    virtual void pressedChanged(bool /*down*/) {}
    virtual void resized() {}
    /// Tells the stage that `paint` would now draw something else.
    void repaint();

private:
    friend class Stage;
    friend class InputRouter;
    friend class Renderer;
    template <class T> friend class Ref;

    struct Handlers;
    struct Activity;

    explicit Node(Stage& stage);
    void adopt(std::unique_ptr<Node> child);
    Handlers& handlers();
    Activity& activity();
    void endActivity();
    void markRemoved();
    void moved();
    template <class T> void update(T& property, T value);
    const std::shared_ptr<Node*>& anchor() const;

    Stage& ownStage;
    Node* parentNode = nullptr;
    std::string nodeName;
    std::string lookWord;
    std::vector<std::unique_ptr<Node>> childNodes;

    Rect ownBox;
    Point pivot{0.5, 0.5};
    Point ownScale{1, 1};
    Point shift;
    double degrees = 0;
    double opacity = 1;
    std::optional<Corners> clipCorners;
    bool visible = true;
    bool touchable = true;
    bool cover = false;
    bool removed = false;

    bool changed = true;     ///< in a way that shows in its children too
    bool inkChanged = false; ///< in its own picture only
    Rect inked;              ///< on the stage, as of the last frame
    Rect painted;            ///< the same, children included

    std::unique_ptr<Handlers> ownHandlers;
    std::unique_ptr<Activity> ownActivity;
    mutable std::shared_ptr<Node*> ownAnchor;

    /// Nodes are numbered as they are made, so that a gesture can tell those that came after it began.
    static inline std::uint64_t nodesMade = 0;
    std::uint64_t serial = nodesMade++;
};

/// Points at a node that may be removed, and is empty from then on.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(T& node) : anchor{static_cast<const Node&>(node).anchor()} {}

    T* get() const { return anchor ? static_cast<T*>(*anchor) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Removes the node, if it is still there.
    void remove() const {
        if (anchor && *anchor != nullptr) (*anchor)->remove();
    }

    /// Removes the node and points at its successor.
    T& replace(T& next) {
        remove();
        *this = next;
        return next;
    }

private:
    std::shared_ptr<Node*> anchor;
};

} // namespace quorbix
