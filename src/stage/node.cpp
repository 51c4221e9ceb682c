/*
 * Implements the tree that the stage draws and sends input to. A parent owns its children, and a
 * change to a node is noted with the renderer. Removing a node marks its whole subtree and ends
 * its timers and web requests at once, but leaves the objects in the tree, so code that is running
 * in one can finish. Handlers and activity are allocated only when first needed.
 */
#include "stage/node.hpp"

#include "stage/node_state.hpp"
#include "stage/stage.hpp"

#include <numbers>

namespace quorbix {

Node::Node(Stage& stage) : ownStage{stage}, ownBox{stageBox} {}

Node::Node(Node& parent, std::string name) : Node{parent, std::move(name), parent.bounds()} {}

// A child made under a removed parent starts out removed, so it cannot start timers or requests
// that nothing would end.
Node::Node(Node& parent, std::string name, Rect box)
    : ownStage{parent.ownStage}, parentNode{&parent}, nodeName{std::move(name)}, ownBox{box}, removed{parent.removed} {}

// Whoever holds the anchor finds null from now on, and no timer or web reply is left to call into
// the destroyed node.
Node::~Node() {
    if (ownAnchor) *ownAnchor = nullptr;
    endActivity();
}

void Node::adopt(std::unique_ptr<Node> child) {
    childNodes.push_back(std::move(child));
    ownStage.renderer.noteChange();
}

void Node::remove() {
    if (removed) return;
    // Damaging this node's painted area is done once, here; the children are only marked. The flag
    // tells the stage that there are removed nodes in the tree.
    ownStage.renderer.damage(painted);
    ownStage.hasRemovedNodes = true;
    markRemoved();
}

void Node::markRemoved() {
    removed = true;
    if (ownAnchor) *ownAnchor = nullptr;
    endActivity();
    for (const auto& child : childNodes) child->markRemoved();
}

void Node::removeChildren() {
    // `remove` does not take the child out of `childNodes`, so the loop's iterators stay valid.
    for (const auto& child : childNodes) child->remove();
}

void Node::raise() {
    auto& siblings = parentNode->childNodes;
    // The last child lies on top. The partition is stable, so the others keep their order: raising
    // A in {A, B, C} gives {B, C, A}. The root has no parent and must not be raised or lowered.
    std::stable_partition(siblings.begin(), siblings.end(), [this](const auto& node) { return node.get() != this; });
    moved();
}

void Node::lower() {
    auto& siblings = parentNode->childNodes;
    std::stable_partition(siblings.begin(), siblings.end(), [this](const auto& node) { return node.get() == this; });
    moved();
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parentNode != nullptr && parentNode->isWithin(ancestor));
}

const std::shared_ptr<Node*>& Node::anchor() const {
    // One slot is shared by all who ask, and is set to null when the node is removed or destroyed.
    // Asked for after removal, it is null from the start.
    if (!ownAnchor) ownAnchor = std::make_shared<Node*>(removed ? nullptr : const_cast<Node*>(this));
    return ownAnchor;
}

void Node::repaint() {
    // For a change in what the node itself draws; `moved` is for its place, its order and the
    // properties that `update` sets.
    inkChanged = true;
    ownStage.renderer.noteChange();
}

void Node::moved() {
    changed = true;
    ownStage.renderer.noteChange();
}

template <class T> void Node::update(T& property, T value) {
    // Setting the same value again costs no redraw, so callers need not compare first.
    if (property == value) return;
    property = value;
    moved();
}

void Node::setBox(Rect box) {
    // Compared before `update` overwrites the old box. A box that only moves does not lead to
    // `resized`.
    const bool isResized = box.size() != ownBox.size();
    update(ownBox, box);
    if (isResized) resized();
}

void Node::setPivot(Point share) { update(pivot, share); }
void Node::setScale(double x, double y) { update(ownScale, Point{x, y}); }
void Node::setRotation(double clockwiseDegrees) { update(degrees, clockwiseDegrees); }
void Node::setOffset(Point offset) { update(shift, offset); }
// Clamped before the comparison, so 1.2 on a node that is already at 1 counts as no change.
void Node::setAlpha(double alpha) { update(opacity, std::clamp(alpha, 0.0, 1.0)); }
void Node::setVisible(bool shown) { update(visible, shown); }

bool Node::isShown() const { return visible && !removed && (parentNode == nullptr || parentNode->isShown()); }

void Node::clipChildren(Corners corners) {
    clipCorners = corners;
    moved();
}

Transform Node::toParent() const {
    const Point corner = ownBox.origin() + shift;
    // Without turning or scaling the pivot has no effect, so the corner is enough.
    if (degrees == 0 && ownScale == Point{1, 1}) return {.dx = corner.x, .dy = corner.y};

    const double angle = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    Transform turn{cosine * ownScale.x, sine * ownScale.x, -sine * ownScale.y, cosine * ownScale.y};
    const Point hub{pivot.x * ownBox.width, pivot.y * ownBox.height};
    // Shifts the result so that the pivot stays where it was. For a box of 100 by 40 with its
    // pivot at (0.5, 0.5) and a scale of 2, the hub (50, 20) goes to (100, 40), so the corner
    // moves by (-50, -20).
    const Point place = corner + hub - turn.apply(hub);
    turn.dx = place.x;
    turn.dy = place.y;
    return turn;
}

// The node's own transform stands on the right and so is applied first, then its parent's, up to
// the root.
Transform Node::toStage() const { return parentNode != nullptr ? parentNode->toStage() * toParent() : toParent(); }

Point Node::pointFrom(const Node& other, Point point) const {
    const Transform own = toStage();
    // Goes by way of the stage, so the two nodes need not be related. A flat transform has no
    // inverse, and gives the origin instead.
    return own.isFlat() ? Point{} : own.inverse().apply(other.toStage().apply(point));
}

Node::Handlers& Node::handlers() {
    // Asking makes the set, so code that only wants to know whether there is one reads
    // `ownHandlers` instead.
    if (!ownHandlers) ownHandlers = std::make_unique<Handlers>();
    return *ownHandlers;
}

void Node::onPress(Action handler) { handlers().press = std::move(handler); }
void Node::onRelease(Action handler) { handlers().release = std::move(handler); }
void Node::onEnter(Action handler) { handlers().enter = std::move(handler); }
void Node::onLeave(Action handler) { handlers().leave = std::move(handler); }
void Node::onDrag(std::function<void(const Touch&)> handler) { handlers().drag = std::move(handler); }
void Node::onScreenTouch(std::function<void(const Touch&)> handler) { handlers().screenTouch = std::move(handler); }
void Node::onWheel(std::function<void(double)> handler) { handlers().wheel = std::move(handler); }
void Node::onKey(std::function<void(Key)> handler) { handlers().key = std::move(handler); }
void Node::onText(std::function<void(std::string_view)> handler) { handlers().text = std::move(handler); }
void Node::makeCover() { cover = true; }

// Screen touches, wheel, keys and text are left out: a node with only those does not catch a
// touch, which goes on to what lies below.
bool Node::hasTouchHandler() const {
    const Handlers* own = ownHandlers.get();
    return own != nullptr && (own->press || own->release || own->enter || own->leave || own->drag);
}

Node::Activity& Node::activity() {
    if (!ownActivity) ownActivity = std::make_unique<Activity>();
    return *ownActivity;
}

Timer Node::Activity::start(const std::shared_ptr<Job>& job) {
    // A stopped repeating timer may be restarted, so only one-shot jobs are let go.
    std::erase_if(jobs, [](const auto& older) { return !older->running && older->count == 1; });
    // Kept here so that `endActivity` can stop the job when the node goes.
    jobs.push_back(job);
    job->scheduler.start(job);
    return Timer{job};
}

Timer Node::after(Millis delay, Action action) { return every(delay, std::move(action), 1); }

Timer Node::every(Millis period, Action action, int count) {
    // A removed node has had its activity ended already, so a job started now would not be stopped
    // by its removal.
    if (removed) return {};
    return activity().start(ownStage.scheduler.makeJob(period, count, std::move(action)));
}

Timer Node::animate(Millis time, std::function<void(double)> step, Ease ease, Action done) {
    if (removed) return {};
    const auto job = ownStage.scheduler.makeJob(time, 1, std::move(done));
    // A one-shot job whose action is `done`; on the way, `step` is given the eased share and not
    // the plain one.
    job->step = [step = std::move(step), ease](double share) { step(eased(ease, share)); };
    return activity().start(job);
}

void Node::request(WebRequest request, std::function<void(WebReply)> done) {
    if (removed) return;
    Stage& stage = ownStage;
    // Holds the stage and not the node. The reply is run through `handle`, and the ticket kept
    // below lets `endActivity` cancel the request.
    const auto report = [&stage, done = std::move(done)](WebReply reply) {
        stage.handle([&] { done(std::move(reply)); });
    };
    activity().requests.push_back(stage.web.send(std::move(request), report));
}

void Node::endActivity() {
    if (!ownActivity) return;
    // Jobs and requests are stopped before the reset, which drops the only list of them that the
    // node has.
    for (const auto& job : ownActivity->jobs) {
        job->ended = true;
        job->scheduler.stop(*job);
    }
    for (const Web::Ticket ticket : ownActivity->requests) ownStage.web.cancel(ticket);
    ownActivity.reset();
}

void Node::freeze() {
    // The subtree stays visible but takes no more input, and what it had running stops. Unlike
    // removal, this does not keep it from starting new timers.
    touchable = false;
    endActivity();
    for (const auto& child : childNodes) child->freeze();
}

Millis Node::now() const { return ownStage.now(); }
// Two generators, so that numbers drawn for effects do not shift the sequence that the game draws
// from.
Random& Node::random() const { return ownStage.gameRandom; }
Random& Node::effectsRandom() const { return ownStage.effectsRandom; }

Description Node::describe() const { return {.look = lookWord}; }

} // namespace quorbix
