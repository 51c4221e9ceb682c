/*
 * Clears levels by tapping the squares from smallest to largest and checks the score against the
 * time, mistakes and lives spent. bySize gives the order, clearLevel follows it and tapWrong goes
 * against it by starting with the largest. The score falls by one every 50ms, except in relax
 * mode.
 */
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

constexpr Millis introTime = 1500ms;

std::vector<NodeView> bySize(const Player& player) {
    std::vector<NodeView> squares = player.nodes("bc");
    std::ranges::sort(squares, {}, [](const NodeView& square) { return square.box.width; });
    return squares;
}

void clearLevel(Player& player) {
    for (const NodeView& square : bySize(player)) player.tap(square);
}

void tapWrong(Player& player, int times) {
    // The largest square is wrong only while a smaller one remains, so this must come before
    // clearLevel.
    for (int i = 0; i < times; ++i) player.tap(bySize(player).back());
}

TEST(SixteenSizes, TwoLevelsScoreSquaresAndLivesLessTheTime) {
    for (const bool relax : {false, true}) {
        Player player{Game::SixteenSizes, {.relax = relax}};
        player.wait(introTime + 2s);
        EXPECT_EQ(player.shows("tf_score"), !relax);
        tapWrong(player, 2);
        clearLevel(player);
        EXPECT_EQ(player.isLooping(Sound::Music16), !relax);
        EXPECT_FALSE(player.shows("tf_letter"));
        player.wait(1s);
        clearLevel(player);

        EXPECT_EQ(player.state(), "over");
        // Two levels of 16 squares, 3 lives left in the first and 5 in the second: 999 - 100 + 480
        // + 200 = 1579. The 3 seconds played take 60 off unless relaxed.
        EXPECT_EQ(player.score(), 999 - 2 * 50 + 32 * 15 + (3 + 5) * 25 - (relax ? 0 : 3 * 20));
        EXPECT_FALSE(player.isLooping(Sound::Music16));
    }
}

TEST(SixteenSizes, EndsWhenTheScoreOrTheLivesRunOut) {
    struct Case {
        int ticks;
        int wrongSquares;
        int score;
    };
    // The score may dip below zero before the lives are added: 999 - 959 - 50 = -10, one more tick
    // makes -11, and 4 lives at 25 give 89. Losing all five lives costs 200 more, and a final
    // result below zero becomes 0.
    for (const Case each : {Case{999, 0, 125}, Case{959, 1, 89}, Case{0, 5, 999 - 250 - 200}, Case{700, 5, 0}}) {
        Player player{Game::SixteenSizes};
        player.wait(introTime + each.ticks * 50ms);
        tapWrong(player, each.wrongSquares);
        player.wait(50ms);
        EXPECT_EQ(player.state(), "over");
        EXPECT_EQ(player.score(), each.score);
    }
}

TEST(SixteenSizes, ExitRecordsNothing) {
    Player player{Game::SixteenSizes};
    player.wait(introTime);
    player.tap("btnExit");
    EXPECT_EQ(player.state(), "menu");
    EXPECT_EQ(player.storedNumber("quorbixes", "total"), 0);
    EXPECT_FALSE(player.isLooping(Sound::Music16));
}

} // namespace
} // namespace quorbix
