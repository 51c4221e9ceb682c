/*
 * Sends input and due jobs through `handle`, one event at a time. Whatever an event defers runs
 * after its handler, and nodes that it removed are freed last of all. Handlers can thus remove the
 * very node they were called from.
 */
#include "stage/stage.hpp"

#include <utility>

namespace quorbix {

// The complement of the seed gives the effects a sequence of their own that still repeats with the
// seed.
Stage::Stage(Typesetter& typesetter, Web& webAccess, std::uint32_t seed)
    : textSetter{typesetter}, web{webAccess}, gameRandom{seed}, effectsRandom{~seed}, rootNode{new Node{*this}} {}

Stage::~Stage() = default;

void Stage::handle(const Action& event) {
    // An event raised inside another runs at once and leaves the settling to the outer one, whose
    // nodes must not be freed yet.
    if (handling) return event();
    handling = true;
    event();
    settle();
    handling = false;
}

void Stage::defer(Action action) { deferred.push_back(std::move(action)); }

void Stage::settle() {
    // The list is swapped out before it runs, since an action may defer more; those run in the
    // next round.
    while (!deferred.empty()) {
        for (const Action& action : std::exchange(deferred, {})) action();
    }
    if (std::exchange(hasRemovedNodes, false)) sweep(*rootNode);
}

void Stage::sweep(Node& node) {
    std::erase_if(node.childNodes, [](const auto& child) { return child->removed; });
    for (const auto& child : node.childNodes) sweep(*child);
}

void Stage::touch(TouchPhase phase, Point at) {
    handle([&] { input.touch(*rootNode, phase, at); });
}

void Stage::cancelTouch() {
    handle([&] { input.cancelTouch(*rootNode); });
}

void Stage::wheel(Point at, double units) {
    handle([&] { InputRouter::wheel(*rootNode, at, units); });
}

void Stage::key(Key key) {
    handle([&] { InputRouter::key(*rootNode, key); });
}

void Stage::type(std::string_view text) {
    handle([&] { InputRouter::type(*rootNode, text); });
}

const Node* Stage::touchTarget(Point at) const { return InputRouter::targetAt(*rootNode, at); }

void Stage::advance(Millis by) {
    web.poll();
    const Millis limit = now() + by;
    // Each job is an event of its own, so nodes removed by one are freed before the next runs.
    for (bool more = true; more;) {
        handle([&] { more = scheduler.runNext(limit); });
    }
}

std::optional<Millis> Stage::idleTime() const {
    const std::optional<Millis> toChange = scheduler.timeToNextChange();
    // While the web is busy the wait is at most one frame, so that `advance` comes round to poll
    // it.
    return web.isBusy() ? std::min(toChange.value_or(frameTime), frameTime) : toChange;
}

} // namespace quorbix
