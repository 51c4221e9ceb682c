/*
 * Checks the game in which two tiles must add up to a shown target, and the function that draws
 * that target. tapPair reads the target and the tiles from the screen, and pairThat throws when no
 * two tiles fit, so a target without a pair fails the test.
 */
#include "games/numbers/signed_pairs.hpp"
#include "reckoning.hpp"
#include "shell/app_shell.hpp"

namespace quorbix {
namespace {

constexpr Millis countdown = 1500ms;

void tapPair(Player& player, bool rightly) {
    const int target = valueOf(player.node("tf_res"));
    tapAll(player, pairThat(player.nodes("tile"), [&](int a, int b) { return (a + b == target) == rightly; }));
}

TEST(SignedPairs, EveryTargetHasAPairUntilTheClockEnds) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        Player player{Game::ZorIvaziru, {.seed = seed}};
        player.wait(countdown);
        // The pairs take 140 of the game's 150 seconds, and each pays 99 because a second passes
        // before it.
        for (int pair = 0; pair < 140; ++pair) {
            player.wait(1s);
            tapPair(player, true);
        }
        EXPECT_EQ(player.nodes("tile").size(), 16U);
        expectEndAfter(player, 10s, 140 * 99);
    }
}

TEST(SignedPairs, MissesAreFreeAndASlowPairIsWorthNothing) {
    Player player{Game::ZorIvaziru};
    player.wait(countdown + 110s);
    tapPair(player, false);
    player.tap("tile");
    player.tap("tile");
    EXPECT_FALSE(player.shows("ring"));
    EXPECT_EQ(player.text("tf_limit"), "+0");
    // Reads off the sounds of the earlier taps, so that the next reading holds those of the right
    // pair alone.
    player.sounds();
    tapPair(player, true);
    EXPECT_THAT(player.sounds(),
                testing::ElementsAre(Sound::clickSound, Sound::clickSound, Sound::Closed, Sound::StoneHit));
    EXPECT_EQ(player.text("tf_limit"), "+100");
    expectEndAfter(player, 40s, 0);
}

TEST(SignedPairs, TargetIsNegativeOnlyWhenNoPairReachesZero) {
    Random random{1};
    // Here 3 and -3 are the one pair that reaches zero. In the next list the best sum is 1 - 3 =
    // -2.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(drawPairTarget({-6, -5, 3, -3, -4}, random), 0);
    EXPECT_EQ(drawPairTarget({-6, 1, -5, -3, -4}, random), -2);
}

TEST(SignedPairs, RelaxLeftOnByAnotherGameStopsTheClock) {
    Player player{Game::MathTest, {.relax = true}};
    player.shell().playFromSaved(Game::ZorIvaziru);
    player.wait(200s);
    tapPair(player, true);
    EXPECT_EQ(player.text("tf_score"), "10");
    EXPECT_EQ(player.text("tf_time"), "00:00");
    player.tap("btnExit");
    EXPECT_EQ(player.state(), "menu");
}

} // namespace
} // namespace quorbix
