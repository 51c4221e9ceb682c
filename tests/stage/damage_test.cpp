/*
 * Changes a block inside a group and checks the area the stage then asks to have painted anew,
 * where each read of the damage also clears it for the next check.
 */
#include "stage/stage_fixture.hpp"

namespace quorbix {
namespace {

class Block final : public Node {
public:
    using Node::Node;
    using Node::repaint;

private:
    Rect inkBounds() const override { return bounds(); }
};

class Damage : public StageFixture {
protected:
    void SetUp() override { ASSERT_EQ(stage.takeDamage(), stageBox); }

    /// Without the unit of room that is left for soft edges.
    Rect damage() { return stage.takeDamage().inset(1); }

    Node& group = root.add("group", Rect{100, 100, 200, 200});
    Block& block = group.add<Block>("block", Rect{10, 10, 20, 20});
    const Rect blockOnStage{110, 110, 20, 20};
};

TEST_F(Damage, CoversWhereANodeWasAndWhereItIs) {
    // The block goes from x 110 to 160 and is 20 wide, so old and new place together span 110 to
    // 180, a width of 70.
    group.setPosition({150, 100});
    EXPECT_EQ(damage(), (Rect{110, 110, 70, 20}));
    block.repaint();
    EXPECT_EQ(damage(), blockOnStage.moved({50, 0}));
}

TEST_F(Damage, HidingShowingAndRemovingCoverTheChildren) {
    group.hide();
    EXPECT_EQ(damage(), blockOnStage);
    group.show();
    EXPECT_EQ(damage(), blockOnStage);
    stage.handle([this] {
        group.setPosition({0, 0});
        group.remove();
    });
    EXPECT_EQ(damage(), blockOnStage);
}

TEST_F(Damage, WhatCannotBeSeenNeedsNoPainting) {
    block.setPosition(block.position());
    EXPECT_TRUE(stage.takeDamage().isEmpty());

    group.clipChildren();
    block.setPosition({-50, 0});
    // This takes the damage of leaving the visible part; from x -50 to -60 the block, 20 wide,
    // stays outside the clipping group.
    stage.takeDamage();
    block.setPosition({-60, 0});
    EXPECT_TRUE(stage.takeDamage().isEmpty());

    group.setAlpha(0);
    block.setPosition({10, 10});
    EXPECT_TRUE(stage.takeDamage().isEmpty());
}

} // namespace
} // namespace quorbix
