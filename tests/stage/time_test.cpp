/*
 * Runs timers, tweens and web requests on the stage's own clock, which advance moves forward, so
 * the times in the log are exact. Handlers note a word, often with the time, and reading the log
 * empties it for the next check. The three fixture names stand for one class and only sort the
 * tests.
 */
#include "stage/stage_fixture.hpp"

namespace quorbix {
namespace {

using Timers = StageFixture;
using Tweens = StageFixture;
using Removal = StageFixture;

TEST_F(Timers, FireAtTheirDeadlinesWithTiesInOrderOfCreation) {
    root.after(10ms, noteTime("once"));
    root.every(5ms, noteTime("tick"), 3);
    // The inner timer has no delay, so it is due at 7 and fires within the same advance. At 10,
    // "once" comes before "tick" as it was created first.
    root.after(7ms, [this] { root.after(0ms, noteTime("chained")); });
    EXPECT_EQ(stage.idleTime(), 5ms);

    stage.advance(100ms);
    EXPECT_THAT(noted(), ElementsAre("tick@5", "chained@7", "once@10", "tick@10", "tick@15"));
    EXPECT_EQ(stage.now(), 100ms);
    EXPECT_EQ(stage.idleTime(), std::nullopt);
}

TEST_F(Timers, StopRestartAndChangeTheirPeriod) {
    const Timer timer = root.every(100ms, noteTime("tick"));
    stage.advance(150ms);
    timer.stop();
    // A new period does not start a stopped timer. Restarted at 1000 it fires at 1040, and the
    // change at 1050 counts its 200 ms from then, giving 1250.
    timer.setPeriod(40ms);
    stage.advance(850ms);
    timer.restart();
    stage.advance(50ms);
    timer.setPeriod(200ms);
    stage.advance(200ms);
    EXPECT_THAT(noted(), ElementsAre("tick@100", "tick@1040", "tick@1250"));
}

TEST_F(Timers, OneThatAnAnimationRestartsAtItsDeadlineWaitsAFullPeriod) {
    const Timer timer = root.every(50ms, noteTime("tick"));
    // The animation's step at 50 ms comes before the timer due then, and its restart puts that
    // tick off.
    root.animate(60ms, [&](double share) {
        if (share < 1) timer.restart();
    });
    stage.advance(50ms);
    EXPECT_THAT(noted(), IsEmpty());
}

TEST_F(Tweens, EveryEaseLandsExactlyAndReportsOnTime) {
    for (const Ease ease : {Ease::Linear, Ease::Out, Ease::In, Ease::InOut, Ease::OutBack, Ease::OutElastic}) {
        Node& node = root.add("node", Rect{0.1, 0, 20, 20});
        node.tween({.centre = Point{50.3, 70}, .scale = 2, .alpha = 0.3}, 110ms, ease, note("done"));
        stage.advance(109ms);
        EXPECT_THAT(noted(), IsEmpty());
        stage.advance(1ms);
        EXPECT_THAT(noted(), ElementsAre("done"));
        EXPECT_EQ(node.box(), Rect::around({50.3, 70}, {20, 20}));
        EXPECT_EQ(node.scale(), (Point{2, 2}));
        EXPECT_EQ(node.alpha(), 0.3);
    }
}

TEST_F(Tweens, ANewOneTakesOverOnlyItsOwnProperties) {
    Node& node = root.add("node", Rect{0, 0, 10, 10});
    node.tween({.x = 100, .y = 100}, 100ms, Ease::Linear, noteTime("first"));
    node.tween({.alpha = 0}, 100ms, Ease::Linear, noteTime("replaced"));
    stage.advance(50ms);
    node.tween({.x = 0, .alpha = 1}, 100ms, Ease::Linear, noteTime("second"));
    stage.advance(50ms);
    // The second tween takes x from 50 towards 0 and is halfway at 25, while the first still
    // brings y to 100 and so reports its end. The tween of alpha lost its only property and never
    // reports.
    EXPECT_EQ(node.position(), (Point{25, 100}));
    stage.advance(50ms);
    EXPECT_THAT(noted(), ElementsAre("first@100", "second@150"));
}

TEST_F(Removal, EndsAllThatTheNodeAndItsChildrenStarted) {
    for (const auto end : {&Node::remove, &Node::freeze}) {
        Node& clip = root.add("clip");
        Node& child = clip.add("child");
        const Timer timer = child.every(10ms, note("tick"));
        child.tween({.x = 5}, 10ms, Ease::Out, note("landed"));
        child.request({"/scores"}, [this](const WebReply&) { note("reply")(); });
        child.onPress(note("press"));

        stage.handle([&] { (clip.*end)(); });
        // The handle outlasts the timer's end, and restarting it must not bring the ticks back.
        timer.restart();
        stage.advance(100ms);
        tap({10, 10});
        EXPECT_THAT(noted(), IsEmpty());
        EXPECT_EQ(stage.runningCount(), 0U);
    }
}

TEST_F(Removal, ANodeMayRemoveItselfAndLastsUntilTheEventEnds) {
    Node& clip = root.add("clip");
    const Ref<Node> ref{clip};
    clip.after(10ms, [&] {
        stage.defer(note("deferred"));
        // The node lasts until the event ends, so its name can still be read below, but a timer on
        // a child added now never fires.
        clip.remove();
        clip.add("late").after(0ms, note("late"));
        note(clip.name())();
    });
    clip.after(10ms, note("same deadline"));

    stage.advance(20ms);
    EXPECT_THAT(noted(), ElementsAre("clip", "deferred"));
    EXPECT_FALSE(ref);
    EXPECT_THAT(root.children(), IsEmpty());
}

TEST_F(Removal, AReplyIsAnEventOfItsOwn) {
    root.request({"/scores"}, [this](const WebReply& reply) { stage.defer(noteTime(*reply)); });
    // The reply comes at time 0, and what it defers runs right after it, not at the end of the 25
    // ms.
    EXPECT_EQ(stage.idleTime(), frameTime);
    stage.advance(25ms);
    EXPECT_THAT(noted(), ElementsAre("/scores@0"));
}

} // namespace
} // namespace quorbix
