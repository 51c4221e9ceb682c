/*
 * Plays touches, keys, text and wheel turns to a small tree of nodes and compares the log of their
 * handlers with what is expected. The node that is pressed gets the drags until the release, even
 * when the finger slides off it, while enter and leave go to the cells the finger crosses. Reading
 * the log empties it, so each check covers only what came after the one before.
 */
#include "stage/stage_fixture.hpp"

#include <fmt/format.h>

namespace quorbix {
namespace {

class Input : public StageFixture {
protected:
    Node& addButton(Node& parent, const std::string& name, Rect box) {
        Node& button = parent.add(name, box);
        button.onRelease(note(name));
        return button;
    }

    std::function<void(const Touch&)> notePlace(std::string word) {
        return
            [this, word](const Touch& touch) { log.push_back(fmt::format("{} {} {}", word, touch.at.x, touch.at.y)); };
    }
};

TEST_F(Input, APressGoesToTheTopmostLiveNodeWithAHandler) {
    Node& under = addButton(root, "under", {0, 0, 100, 100});
    addButton(root, "over", {0, 0, 100, 100});
    root.add("decoration");
    // This and the next two cover the whole stage above "over", yet the press passes them by: a
    // hidden parent, a deaf parent, and a scale of 0 that leaves no area.
    addButton(root.add("hidden"), "in hidden", stageBox).parent()->hide();
    addButton(root.add("deaf"), "in deaf", stageBox).parent()->setTouchable(false);
    addButton(root, "flat", stageBox).setScale(0);

    tap({50, 50});
    under.raise();
    tap({50, 50});
    // The right edge is not part of a box: x 100 is outside 0 to 100, so this tap reaches neither
    // button.
    tap({100, 50});
    EXPECT_THAT(noted(), ElementsAre("over", "under"));
}

TEST_F(Input, TouchesFollowScaleRotationAndClipping) {
    Node& board = root.add("board", Rect{100, 100, 100, 100});
    board.setScale(2);
    board.setRotation(90);
    board.clipChildren();
    // Undoing turn and scale about the centre 150, 150 takes the tap at 240, 60 to 5, 5 on the
    // board, inside this box. The tap at 240, 40 becomes -5, 5, inside the box too but cut off by
    // the clipping.
    addButton(board, "corner", {-50, 0, 60, 10});

    // The board covers 50 to 250 both ways, and its top left corner has turned to the top right.
    tap({240, 60});
    EXPECT_THAT(noted(), ElementsAre("corner"));
    tap({60, 60});
    tap({240, 40});
    EXPECT_THAT(noted(), IsEmpty());
}

TEST_F(Input, ASlideEntersAndLeavesButReleasesNothing) {
    for (const auto& [name, x] : {std::pair<std::string, double>{"a", 0}, {"b", 100}}) {
        Node& cell = addButton(root, name, {x, 10, 100, 100});
        cell.onEnter(note("enter " + name));
        cell.onLeave(note("leave " + name));
        cell.onDrag(notePlace("drag " + name));
    }
    // Drags are told in the box of a, where the press fell, even over b: stage y 50 is 40 there,
    // as a starts at y 10. The finger comes up off a, so its release handler stays silent.
    stage.touch(TouchPhase::Press, {50, 50});
    stage.touch(TouchPhase::Move, {150, 50});
    stage.touch(TouchPhase::Release, {160, 50});
    stage.touch(TouchPhase::Move, {50, 50});
    EXPECT_THAT(noted(), ElementsAre("enter a", "drag a 50 40", "leave a", "enter b", "drag a 150 40", "leave b",
                                     "drag a 160 40"));
}

TEST_F(Input, ACancelledTouchArrivesOnceAsARelease) {
    addButton(root, "button", stageBox);
    stage.touch(TouchPhase::Press, {5, 5});
    stage.cancelTouch();
    stage.touch(TouchPhase::Release, {5, 5});
    EXPECT_THAT(noted(), ElementsAre("button"));
}

// A press that opens a new screen or a panel leaves the rest of its gesture nothing to do there.
TEST_F(Input, WhatAppearsUnderTheFingerGetsNothingOfTheGestureThatMadeIt) {
    Node& first = addButton(root, "first", stageBox);
    first.onPress([&] {
        first.remove();
        addButton(root, "second", stageBox).onScreenTouch(notePlace("screen"));
    });
    tap({5, 5});
    EXPECT_THAT(noted(), IsEmpty());

    root.removeChildren();
    Node& opener = root.add("opener", Rect{0, 0, 100, 100});
    opener.onPress([&] {
        Node& panel = root.add("panel");
        panel.makeCover();
        for (const auto& [name, x] : {std::pair<std::string, double>{"a", 0}, {"b", 100}}) {
            Node& cell = addButton(panel, name, {x, 0, 100, 100});
            cell.onEnter(note("enter " + name));
            cell.onDrag(notePlace("drag " + name));
        }
    });
    stage.touch(TouchPhase::Press, {50, 50});
    stage.touch(TouchPhase::Move, {60, 50});
    stage.touch(TouchPhase::Move, {150, 50});
    stage.touch(TouchPhase::Release, {150, 50});
    EXPECT_THAT(noted(), IsEmpty());

    // A new gesture does reach the panel. It begins on b, whose box starts at x 100, so x 50 on
    // the stage is told as -50.
    stage.touch(TouchPhase::Press, {150, 50});
    stage.touch(TouchPhase::Move, {50, 50});
    stage.touch(TouchPhase::Release, {50, 50});
    EXPECT_THAT(noted(), ElementsAre("enter b", "drag b 50 50", "enter a", "drag b -50 50", "drag b -50 50"));
}

TEST_F(Input, ACoverTakesAllThatIsMeantForWhatLiesUnderIt) {
    Node& game = addButton(root, "game", stageBox);
    game.onScreenTouch(notePlace("screen"));
    game.onKey([this](Key) { note("key")(); });
    game.onText([this](std::string_view) { note("text")(); });
    game.onWheel([this](double) { note("wheel")(); });
    Node& panel = root.add("panel");
    panel.makeCover();
    addButton(panel, "close", {0, 0, 50, 50});
    const auto tryEverything = [this] {
        tap({10, 10});
        stage.key(Key::Space);
        stage.type("a");
        stage.wheel({200, 200}, 1);
    };

    tap({200, 200});
    tryEverything();
    EXPECT_THAT(noted(), ElementsAre("close"));

    panel.hide();
    tryEverything();
    // A tap gives the screen handler two calls, at press and at release, and the button's own
    // release follows the second.
    EXPECT_THAT(noted(), ElementsAre("screen 10 10", "screen 10 10", "game", "key", "text", "wheel"));
}

} // namespace
} // namespace quorbix
