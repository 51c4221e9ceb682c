/*
 * Plays a board of 49 tiles in two phases. crushAll() taps the colour groups, which turn into
 * numbers, and then a formula asks for two numbers that give its result by addition or
 * multiplication. pairFor() reads the formula and finds a pair that fits or one that does not. The
 * tests learn what a tap did from the change in numberTiles().
 */
#include "reckoning.hpp"

namespace quorbix {
namespace {

constexpr Millis countdown = 1500ms;
constexpr Millis rightEffect = 475ms;

std::vector<NodeView> numberTiles(const Player& player) {
    std::vector<NodeView> tiles = player.nodes("tile");
    std::erase_if(tiles, [](const NodeView& tile) { return tile.look != "plain"; });
    return tiles;
}

/// Taps every colour tile that the board had, and tells what the groups are worth.
int crushAll(Player& player) {
    int points = 0;
    for (const NodeView& tile : player.nodes("tile")) {
        const std::vector<NodeView> before = numberTiles(player);
        // A number now standing in the same place means that an earlier group took this tile
        // along.
        if (std::ranges::count(before, tile.box, &NodeView::box) > 0) continue;
        player.tap(tile);
        // A tap that turns four tiles into numbers is worth 16 points, and a size of 0 means that
        // the tap crushed nothing.
        const auto size = static_cast<int>(numberTiles(player).size() - before.size());
        EXPECT_TRUE(size == 0 || size >= 3);
        points += size * size;
    }
    return points;
}

std::array<NodeView, 2> pairFor(const Player& player, bool rightly) {
    const int result = valueOf(player.node("tf_res"));
    const bool adds = player.text("operator") == "+";
    return pairThat(numberTiles(player), [&](int a, int b) { return ((adds ? a + b : a * b) == result) == rightly; });
}

TEST(FormulaCrush, EveryFormulaCanBeMetUntilTheNumbersRunOut) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        Player player{Game::ZiverAziVoviz, {.seed = seed}};
        player.wait(countdown);
        const Millis start = player.now();
        EXPECT_FALSE(player.shows("formula"));
        int points = crushAll(player);
        // Even 49 numbers make at most 24 formulas, and 24 * 675 ms is 16.2 seconds, well inside
        // the 120 of the clock.
        for (; player.shows("formula"); points += 25) {
            tapAll(player, pairFor(player, true));
            player.wait(rightEffect + 200ms);
        }
        EXPECT_LT(numberTiles(player).size(), 2U);
        // Tiles used in a formula drop out of numberTiles() but remain on the board as nodes.
        EXPECT_EQ(player.nodes("tile").size(), 49U);
        expectEndAfter(player, start + 120s - player.now(), points);
    }
}

TEST(FormulaCrush, WrongSecondNumberIsTakenBackAndTheFormulaErasesTheFirst) {
    Player player{Game::ZiverAziVoviz};
    player.wait(countdown);
    const int points = crushAll(player);
    const auto pair = pairFor(player, false);
    tapAll(player, pair);
    EXPECT_EQ(player.text("tf_1"), pair[0].text);
    EXPECT_EQ(player.text("tf_2"), "?");
    player.tap("btnErase");
    EXPECT_EQ(player.text("tf_1"), "?");
    EXPECT_FALSE(player.shows("ring") || player.shows("btnErase"));
    EXPECT_EQ(player.text("tf_score"), std::to_string(points));
}

TEST(FormulaCrush, SolvedFormulaTakesNoTapsUntilItsTilesHaveLeft) {
    Player player{Game::ZiverAziVoviz, {.relax = true}};
    player.wait(countdown);
    const int points = crushAll(player);
    const std::vector<NodeView> numbers = numberTiles(player);
    tapAll(player, pairFor(player, true));
    player.wait(rightEffect - 1ms);
    // At 474 ms the taps must still be refused, or they would start another formula. In the end
    // just the solved pair is gone and 25 points are added once.
    tapAll(player, numbers);
    player.tap("formula");
    player.wait(200s); // relax has no clock
    EXPECT_EQ(numberTiles(player).size(), numbers.size() - 2);
    EXPECT_EQ(player.text("tf_score"), std::to_string(points + 25));
}

} // namespace
} // namespace quorbix
