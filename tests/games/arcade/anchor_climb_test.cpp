/*
 * Plays the game by aiming: a throw waits until the swinging anchor points at a place on the
 * screen and then taps. The tests work out height, stars and spare anchors from the positions of
 * nodes and compare them with what the game shows. Several depend on exact frames, so a change in
 * timing breaks them even where the rules stay the same.
 */
#include "games/arcade/heading.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::ElementsAre;

constexpr Point sky{200, 300};
constexpr double worldScale = 0.815;

bool isPulled(const Player& player) { return player.node("hero").look == "bigjump"; }

double bearingOf(const Player& player, Point place) { return degreesOf(place - player.node("climber").centre()); }

/// Waits until the anchor points in that direction, to within half of a frame's turn.
void throwAt(Player& player, double degrees) {
    // The remainder brings the difference into the range from -180 to 180, so directions on both
    // sides of 0 count as close. An anchor at 359 and a target of 2 differ by 357, which becomes
    // -3 and is near enough.
    player.waitUntil([&] {
        return std::abs(std::remainder(bearingOf(player, player.node("kotva").centre()) - degrees, 360)) <= 3.5;
    });
    player.tap(sky);
}

// The closest rock above the climber. Y grows downwards, so rocks with a larger y are dropped and
// the largest y among the rest is the nearest. At least one rock has to be above, as the maximum
// of nothing is undefined.
Rect nextRock(const Player& player) {
    const double y = player.node("climber").centre().y;
    std::vector<NodeView> above = player.nodesStarting("item");
    std::erase_if(above, [y](const NodeView& rock) { return rock.box.y > y; });
    return std::ranges::max(above, {}, [](const NodeView& rock) { return rock.box.y; }).box;
}

TEST(AnchorClimb, TwentyRocksScoreTheirHeightAndTheStarsOnTheWay) {
    Player player{Game::ZuvureVevAvazuvo};
    double height = 0;
    int stars = 0;
    int rocks = 0;
    for (int throws = 0; rocks < 20; ++throws) {
        // Some throws reach no rock, so more than 20 are allowed, but not endlessly many.
        ASSERT_LT(throws, 40);
        // Measured before the throw, because the climber and the rocks move afterwards. Dividing
        // by the scale turns screen units into those in which height is scored.
        const double rise = (player.node("climber").box.bottom() - nextRock(player).y) / worldScale;
        throwAt(player, bearingOf(player, nextRock(player).centre()));

        bool wasPulled = false;
        for (int frame = 0; frame < 60; ++frame) {
            const bool starWasWhole = player.node("star").alpha == 1;
            player.wait(frameTime);
            wasPulled = wasPulled || isPulled(player);
            // Counts a star in the one frame in which it begins to fade, so that it isn't counted
            // again while it goes on fading.
            if (starWasWhole && player.node("star").alpha < 1) ++stars;
        }
        // A throw that ends on a star pulls nobody up. Its star still counts, but it adds no rock
        // and no height.
        if (!wasPulled) continue;
        ++rocks;
        height += rise;
        // Height is summed in full and rounded down only here: 437.5 and two stars show 43 + 50 =
        // 93. The tiny addition keeps a sum that lies a hair below a whole number from losing a
        // point.
        ASSERT_EQ(std::stoi(player.text("counter")), static_cast<int>(height / 10 + 1e-6) + 25 * stars);
    }
    const std::string shown = player.text("counter");
    player.tap("btnPause");
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), std::stoi(shown));
}

TEST(AnchorClimb, ThirdMissEndsTheRound) {
    Player player{Game::ZuvureVevAvazuvo};
    for (const char* spare : {"kotva2", "kotva1"}) {
        throwAt(player, 90);
        // A miss is settled on frame 19: the spare anchor is still there after 18 frames and gone
        // after one more.
        player.wait(18 * frameTime);
        EXPECT_TRUE(player.shows(spare));
        player.wait(frameTime);
        EXPECT_FALSE(player.shows(spare));
        EXPECT_THAT(player.sounds(), ElementsAre(Sound::PlaceSound, Sound::WrongRabbit));
    }
    throwAt(player, 90);
    player.waitForState("over");
    EXPECT_EQ(player.score(), 0);
}

TEST(AnchorClimb, StarAndSpareAnchorEndAThrowWithoutAMiss) {
    Player player{Game::ZuvureVevAvazuvo};
    const auto fetch = [&](std::string_view name) {
        throwAt(player, bearingOf(player, player.node(name).centre()));
        player.wait(2s);
    };
    fetch("star");
    EXPECT_EQ(player.text("counter"), "25");
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::PlaceSound, Sound::SuccessSound));

    // This throw misses and costs the spare anchor, which the bonus has to bring back below.
    fetch("item1");
    ASSERT_FALSE(player.shows("kotva2")) << "a rock below cannot be caught";
    for (const char* name : {"item2", "item3", "item4", "bonus"}) fetch(name);
    EXPECT_TRUE(player.shows("kotva2"));
}

TEST(AnchorClimb, CatchAtTheEndOfTheRopeIsNoMiss) {
    Player player{Game::ZuvureVevAvazuvo};
    throwAt(player, 280);
    // Frame 19 is also the one on which a miss would be settled, so the catch has to win.
    EXPECT_EQ(player.waitUntil([&] { return isPulled(player); }), 19 * frameTime);
    player.wait(1s);
    EXPECT_TRUE(player.shows("kotva2"));
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::PlaceSound));
    // The climber ends up standing on the rock, with its feet at the rock's upper edge.
    EXPECT_NEAR(player.node("climber").box.bottom(), player.node("item3").box.y, 0.01);
}

} // namespace
} // namespace quorbix
