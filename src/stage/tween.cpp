/*
 * Turns a `Pose` into one animation that moves several properties of a node by the same eased
 * share. The pose is first resolved into fixed slots, and those slots are then taken away from the
 * node's older tweens, so two tweens don't pull at one property. Each step reads the node's
 * present values and overwrites only the slots it still has, which lets tweens of different
 * properties run side by side.
 */
#include "stage/tween.hpp"

#include "stage/node_state.hpp"

#include <numbers>

namespace quorbix {
namespace {

// The order must match the lists in `valuesOf` and `targetsOf`, which are filled by position.
enum Property : std::size_t { X, Y, Width, Height, ScaleX, ScaleY, Rotation, Alpha };

using Values = std::array<double, RunningTween::propertyCount>;

Values valuesOf(const Node& node) {
    const Rect box = node.box();
    return {box.x, box.y, box.width, box.height, node.scale().x, node.scale().y, node.rotation(), node.alpha()};
}

void assign(Node& node, const Values& values) {
    node.setBox({values[X], values[Y], values[Width], values[Height]});
    node.setScale(values[ScaleX], values[ScaleY]);
    node.setRotation(values[Rotation]);
    node.setAlpha(values[Alpha]);
}

// The shorthands win over single properties: `centre` over `position`, either over `x` and `y`,
// and `scale` over both its factors. A centre is turned into a corner with the size the node will
// end with, so centre (100, 50) with width 40 and height 20 gives corner (80, 40).
RunningTween::Targets targetsOf(const Pose& pose, Size size) {
    RunningTween::Targets to{pose.x,      pose.y,      pose.width,    pose.height,
                             pose.scaleX, pose.scaleY, pose.rotation, pose.alpha};
    std::optional<Point> corner = pose.position;
    if (pose.centre) {
        corner =
            Rect::around(*pose.centre, {pose.width.value_or(size.width), pose.height.value_or(size.height)}).origin();
    }
    if (corner) {
        to[X] = corner->x;
        to[Y] = corner->y;
    }
    if (pose.scale) to[ScaleX] = to[ScaleY] = pose.scale;
    return to;
}

// A tween of x and alpha that loses x goes on with alpha; once it loses both, it is stopped.
void giveUp(RunningTween& older, const RunningTween::Targets& taken) {
    bool hasAny = false;
    for (std::size_t property = 0; property < taken.size(); ++property) {
        if (taken[property]) older.to[property].reset();
        hasAny = hasAny || older.to[property].has_value();
    }
    if (!hasAny) older.timer.stop();
}

} // namespace

double eased(Ease ease, double share) {
    if (share <= 0) return 0;
    // Needed for an exact end: the elastic curve alone would give about 1.0005 here.
    if (share >= 1) return 1;

    constexpr double overshoot = 1.7;
    constexpr double swing = 0.3;
    const double rest = 1 - share;
    switch (ease) {
    case Ease::Linear: return share;
    case Ease::Out: return 1 - rest * rest * rest;
    case Ease::In: return share * share;
    case Ease::InOut: return share * share * (3 - 2 * share);
    // Runs past the target and comes back: at half the time the share is 1.0875.
    case Ease::OutBack: return 1 - rest * rest * ((overshoot + 1) * rest - overshoot);
    case Ease::OutElastic: return 1 - std::exp2(-10 * share) * std::cos(share * 2 * std::numbers::pi / swing);
    }
    return share;
}

void Node::tween(const Pose& to, Millis time, Ease ease, Action done) {
    const auto running = std::make_shared<RunningTween>(RunningTween{targetsOf(to, ownBox.size()), {}});

    auto& tweens = activity().tweens;
    for (const auto& older : tweens) giveUp(*older, running->to);
    // Also drops tweens that ended by themselves, since nothing else takes them off the list when
    // they finish.
    std::erase_if(tweens, [](const auto& older) { return !older->timer.isRunning(); });

    // `from` is fixed at the start, while the targets are read through the shared `running` at
    // each step, so that a slot given up later is no longer written.
    const auto step = [this, running, from = valuesOf(*this)](double share) {
        Values values = valuesOf(*this);
        for (std::size_t property = 0; property < values.size(); ++property) {
            if (const auto& target = running->to[property])
                values[property] = std::lerp(from[property], *target, share);
        }
        assign(*this, values);
    };
    running->timer = animate(time, step, ease, std::move(done));
    tweens.push_back(running);
}

void Node::stopTweens() {
    if (!ownActivity) return;
    for (const auto& running : ownActivity->tweens) running->timer.stop();
    ownActivity->tweens.clear();
}

} // namespace quorbix
