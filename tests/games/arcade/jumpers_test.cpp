/*
 * Plays two games in which a timed hold decides how far one gets: BridgeWalk, where it grows a
 * bridge, and RabbitJump, where it powers a leap. The helpers read the figure and both platforms
 * from the screen, work out the number of frames to hold, and hold does the pressing. Because the
 * platforms move after each success, the tests must wait for them to settle before measuring
 * again. The exact waits are part of what is checked.
 */
#include "shell/app_shell.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::ElementsAre;

constexpr Point sky{200, 300};

void hold(Player& player, int frames) {
    player.down(sky);
    player.wait(frames * frameTime);
    player.up(sky);
}

Point feet(const Player& player) { return player.node("char").box.origin(); }

/// The platform that is stood on, and the next.
std::pair<Rect, Rect> ledges(const Player& player) {
    // The two nodes swap roles as the game goes on, so position tells which is which, not the
    // name.
    const Rect b1 = player.node("b1/maska").box;
    const Rect b2 = player.node("b2/maska").box;
    return b1.x < b2.x ? std::pair{b1, b2} : std::pair{b2, b1};
}

// The widest gap allowed grows by 10 a point and stops growing at 15 points: at score 3 it is 80,
// from 15 on it is 200.
void expectGapFor(const Player& player, int score, double startX) {
    const auto [home, next] = ledges(player);
    EXPECT_NEAR(home.centre().x, startX, 0.01);
    EXPECT_GE(next.x - home.right(), 50);
    EXPECT_LE(next.x - home.right(), 50 + std::min(10 * score, 150));
}

/// A bridge grows 5 units a frame.
int framesToReach(const Player& player, double x) { return static_cast<int>(std::lround((x - feet(player).x) / 5)); }

/// The hold whose arc comes down nearest to the middle of the next island.
int framesToJump(const Player& player) {
    // Starts from where the figure stands now, so it also works after a hop that came down on the
    // same island.
    const Point start = feet(player);
    const Rect island = ledges(player).second;
    const auto miss = [&](int frames) {
        Point at = start;
        // Mirrors the game's arc: 6 units across per frame and a fall that quickens by 1. The
        // division is whole, so 50 frames leave at 28 and 25 at 14, while 12 or fewer give the
        // minimum of 7. Testing speed < 0 keeps the loop going while the figure still rises.
        for (int speed = -std::max(28 * frames / 50, 7); speed < 0 || at.y < island.y - 7; ++speed) {
            at = at + Point{6, 1.0 * speed};
        }
        return std::abs(at.x - island.centre().x);
    };
    int best = 1;
    // On a tie the shorter hold stays.
    for (int frames = 2; frames <= 50; ++frames) best = miss(frames) < miss(best) ? frames : best;
    return best;
}

TEST(BridgeWalk, TopChallengeOf53CrossingsCanBeWon) {
    Player player;
    const Challenge top = topChallenge(Game::DadeDizAdedav);
    player.shell().startChallenge(top);
    player.waitForState("g35");
    player.wait(1s);
    for (int score = 1; score <= top.target; ++score) {
        player.wait(500ms);
        const int slip = score % 3 - 1; // a person lets go a frame early or late
        hold(player, framesToReach(player, ledges(player).second.centre().x) + slip);
        player.wait(1225ms);
        // The point must not come early: 1225ms after the release the old score still stands.
        ASSERT_EQ(player.text("tf_score"), std::to_string(score - 1));
        player.wait(425ms);
        // The last crossing ends the challenge and leaves the game, so there are no platforms left
        // to measure.
        if (score == top.target) break;
        expectGapFor(player, score, 70);
        EXPECT_NEAR(ledges(player).second.width, 80 - score, 20);
    }
    EXPECT_EQ(player.state(), "menu");
    EXPECT_TRUE(player.shell().challenges.isFinished(top.id));
}

TEST(BridgeWalk, BridgeThatIsTooShortOrTooLongEndsTheRound) {
    for (const double beyondEdge : {-5, 5}) {
        Player player{Game::DadeDizAdedav};
        player.wait(1s);
        const Rect pillar = ledges(player).second;
        // One frame is 5 units and rounding shifts the end by at most 2.5, so the bridge still
        // misses the edge it is aimed past.
        hold(player, framesToReach(player, (beyondEdge < 0 ? pillar.x : pillar.right()) + beyondEdge));
        player.wait(1975ms);
        EXPECT_THAT(player.soundEvents(), ElementsAre(SoundEvent{Sound::PlaceSound}, SoundEvent{Sound::Hit},
                                                      SoundEvent{Sound::DieSound, 0.5}));
        EXPECT_EQ(player.waitForState("over"), 25ms);
        EXPECT_EQ(player.score(), 0);
    }
}

TEST(BridgeWalk, GrowsNeitherInTheStartDelayNorFromMuteNorBeyondItsLimit) {
    Player player{Game::DadeDizAdedav};
    hold(player, 40);
    player.tap("btnMute");
    EXPECT_TRUE(player.shows("help"));

    player.down(sky);
    player.wait(3s);
    EXPECT_FALSE(player.shows("help"));
    // Three seconds are 120 frames, which would make 600 units without the limit. The finger stays
    // down, so the bridge is still upright and its height is its length.
    EXPECT_EQ(player.node("bridge/maska").box.height, 320);
}

TEST(RabbitJump, ThirtyJumpsScoreThirtyAndAFallHandsThemOver) {
    Player player{Game::DarazuzuzErer};
    player.wait(500ms);
    for (int score = 1; score <= 30; ++score) {
        hold(player, framesToJump(player));
        player.waitUntil([&] { return player.text("tf_score") == std::to_string(score); });
        player.wait(400ms);
        EXPECT_TRUE(player.shows("darek"));
        expectGapFor(player, score, 84);
        EXPECT_NEAR(ledges(player).second.width, 76.5 - 1.2 * score, 2.5);
        EXPECT_THAT(player.soundEvents(), ElementsAre(SoundEvent{Sound::PlaceSound}, SoundEvent{Sound::Hit, 0.5}));
    }
    // The longest hold gives the strongest leap, which overshoots the island.
    hold(player, 50);
    player.waitForState("over");
    EXPECT_EQ(player.score(), 30);
}

TEST(RabbitJump, WeakestHopComesDownOnTheOwnIslandForNoPoint) {
    Player player{Game::DarazuzuzErer};
    player.wait(500ms);
    const Point start = feet(player);
    player.tap(sky);
    player.wait(2s);
    // Leaving at speed 7, the figure rises for 7 frames and is back at its own height after 15,
    // and 15 * 6 = 90.
    EXPECT_EQ(feet(player), (start + Point{90, 0}));
    EXPECT_EQ(player.text("tf_score"), "0");

    hold(player, framesToJump(player));
    player.wait(2s);
    player.tap("btnSubmit");
    EXPECT_EQ(player.score(), 1);
}

TEST(RabbitJump, ReleaseDuringTheSlidesActsWhenTheyAreOver) {
    Player player{Game::DarazuzuzErer};
    player.wait(500ms);
    hold(player, framesToJump(player));
    player.waitUntil([&] { return player.text("tf_score") == "1"; });
    // Drops the sounds of the first jump, so that the checks below see just what follows.
    player.sounds();

    hold(player, 2);
    // The 2 frames held, these 325ms and the 25ms below make 400ms, the time the slides take after
    // a point.
    player.wait(325ms);
    EXPECT_THAT(player.sounds(), testing::IsEmpty());
    player.wait(25ms);
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::PlaceSound));
    expectGapFor(player, 1, 84);
}

} // namespace
} // namespace quorbix
