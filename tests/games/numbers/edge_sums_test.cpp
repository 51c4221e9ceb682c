/*
 * Plays the game of chaining tiles that add up to a target number. playable() keeps the tiles that
 * are fully shown and rightPair() finds two of them that make the target, so a test can play the
 * board it is dealt. A completed chain scores the seconds left of 30, with a bonus when its ends
 * look alike, and lays further tiles open.
 */
#include "reckoning.hpp"

namespace quorbix {
namespace {

std::vector<NodeView> playable(const Player& player) {
    std::vector<NodeView> tiles = player.nodesStarting("holder/t_");
    // A tile that is still appearing has an alpha below 1 and refuses taps.
    std::erase_if(tiles, [](const NodeView& tile) { return tile.alpha < 1; });
    return tiles;
}

std::array<NodeView, 2> rightPair(const Player& player) {
    const int target = valueOf(player.node("tf_number"));
    return pairThat(playable(player), [target](int a, int b) { return a + b == target; });
}

TEST(EdgeSums, EveryTargetHasAPairUntilTheBoardIsSpent) {
    for (const std::uint32_t seed : {1, 2, 3, 4, 5}) {
        Player player{Game::ZidoZizev, {.seed = seed}};
        EXPECT_EQ(player.nodesStarting("holder/t_").size(), 24U);
        int points = 0;
        int chains = 0;
        for (; player.state() != "over"; ++chains) {
            player.wait(2s);
            const auto pair = rightPair(player);
            // Two of 30 seconds are spent, which leaves 28. Equal looks add 10 for each of the two
            // tiles, so such a pair brings 48.
            points += 28 + (pair[0].look == pair[1].look ? 2 * 10 : 0);
            tapAll(player, pair);
        }
        EXPECT_EQ(chains, 24);
        EXPECT_EQ(player.score(), points);
    }
}

TEST(EdgeSums, BonusComparesOnlyTheEndsOfAChain) {
    Player player{Game::ZidoZizev};
    const int target = valueOf(player.node("tf_number"));
    const std::vector<NodeView> tiles = playable(player);
    for (const NodeView& first : tiles) {
        for (const NodeView& middle : tiles) {
            for (const NodeView& last : tiles) {
                if (first.name == last.name || first.look != last.look || middle.look == first.look) continue;
                if (valueOf(first) + valueOf(middle) + valueOf(last) != target) continue;
                tapAll(player, std::array{first, middle, last});
                // Three tiles with equal ends and no time spent score 30 + 3 * 10 = 60, although
                // the middle one looks different.
                EXPECT_EQ(player.text("tf_score"), "60");
                return;
            }
        }
    }
    FAIL() << "this board has no such chain";
}

TEST(EdgeSums, TakingATileBackCompletesNothingAndTheClockEndsTheGame) {
    Player player{Game::ZidoZizev};
    const auto pair = rightPair(player);
    // A spare with the number of pair[1] would already complete the target with pair[0] at the
    // second tap. Once it is taken back, the two tiles left do make the target, yet they stay
    // chained until bcc clears them.
    const NodeView spare = firstThat(playable(player), [&](const NodeView& tile) {
        return tile.name != pair[0].name && tile.name != pair[1].name && tile.text != pair[1].text;
    });
    tapAll(player, std::array{spare, pair[0], pair[1], spare});
    EXPECT_EQ(player.nodes("carka").size(), 2U);
    player.tap("bcc");
    EXPECT_FALSE(player.shows("carka"));
    expectEndAfter(player, 30s, 0);
}

TEST(EdgeSums, TileLaidOpenTakesTapsOnceItIsFullyShown) {
    Player player{Game::ZidoZizev};
    tapAll(player, rightPair(player));
    const NodeView opening =
        firstThat(player.nodesStarting("holder/t_"), [](const NodeView& tile) { return tile.alpha < 1; });
    // The limit is exact: a tap at 199 ms is refused and one at 200 ms is taken.
    player.wait(199ms);
    player.tap(opening);
    EXPECT_FALSE(player.shows("carka"));
    player.wait(1ms);
    player.tap(opening);
    EXPECT_TRUE(player.shows("carka"));
}

} // namespace
} // namespace quorbix
