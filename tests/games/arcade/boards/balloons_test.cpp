/*
 * Plays the balloon game from what is on the screen alone. Groups of like balloons are rebuilt
 * from the positions and looks of the nodes, and the last test keeps its own account of score,
 * balloons and golden balloons through whole rounds, so the game must agree with it before every
 * tap.
 */
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

// One box is made wider and lower, then narrower and taller, so that neighbours sharing an edge
// overlap but those meeting at a corner don't. For boxes 10 wide, one at 0, 0 touches the one at
// 10, 0 but not the one at 10, 10.
bool touches(const NodeView& a, const NodeView& b) {
    return a.box.inset(-2, 2).overlaps(b.box) || a.box.inset(2, -2).overlaps(b.box);
}

/// The groups of like balloons that a player sees; a golden one stands alone.
std::vector<std::vector<NodeView>> groupsOn(const Player& player) {
    std::vector<NodeView> left = player.nodes("Balloon");
    std::vector<std::vector<NodeView>> groups;
    while (!left.empty()) {
        std::vector<NodeView>& group = groups.emplace_back(1, left.back());
        left.pop_back();
        // The group grows while it is walked, so each balloon that joins is asked for its own
        // neighbours in turn. An index is used because inserting may move the items.
        for (std::size_t i = 0; i < group.size() && group[0].look != "bonus"; ++i) {
            // Balloons that don't join are moved to the front and the joined ones are returned as
            // the rest, which is copied to the group before it is erased.
            const auto joined = std::ranges::partition(
                left, [&](const NodeView& other) { return other.look != group[i].look || !touches(other, group[i]); });
            group.insert(group.end(), joined.begin(), joined.end());
            left.erase(joined.begin(), joined.end());
        }
    }
    return groups;
}

TEST(Balloons, LoneBalloonDoesNothing) {
    Player player{Game::VoridareDar};
    // The smallest group has to be a single balloon for this test, which depends on the board of
    // the default seed.
    player.tap(std::ranges::min(groupsOn(player), {}, &std::vector<NodeView>::size).front());
    EXPECT_EQ(player.text("tf_score"), "0");
    EXPECT_THAT(player.sounds(), testing::IsEmpty());
}

TEST(Balloons, PointsFlyToTheScoreInHalfASecond) {
    Player player{Game::VoridareDar};
    const auto group = std::ranges::max(groupsOn(player), {}, &std::vector<NodeView>::size);
    player.tap(group.front());
    // A group is worth the square of its size, so 5 balloons give 25 points.
    EXPECT_EQ(player.text("mcPoints"), std::to_string(group.size() * group.size()));
    player.wait(475ms);
    EXPECT_TRUE(player.node("mcPoints").box.overlaps(player.node("pill/tf_score").box));
    player.wait(25ms);
    EXPECT_FALSE(player.shows("mcPoints"));
}

TEST(Balloons, WholeRoundKeepsTheScoreTheLimitAndTheBonusBalloons) {
    for (const std::uint32_t seed : {1, 2}) {
        Player player{Game::VoridareDar, {.seed = seed}};
        // The account starts with a full board of 48. Pops counts groups only, while crushed
        // counts single balloons, golden ones included.
        int score = 0, pops = 0, crushed = 0, balloons = 48, golden = 0;

        while (player.state() == "g36") {
            const auto groups = groupsOn(player);
            const auto isGolden = [](const auto& group) { return group[0].look == "bonus"; };
            ASSERT_EQ(std::ssize(player.nodes("Balloon")), balloons);
            ASSERT_EQ(std::ranges::count_if(groups, isGolden), golden);
            ASSERT_EQ(player.text("tf_score"), std::to_string(score));

            if (golden > 0) {
                const NodeView bonus = std::ranges::find_if(groups, isGolden)->front();
                EXPECT_THAT(bonus.text, testing::AnyOf("100", "250", "500"));
                score += std::stoi(bonus.text);
                // The number of balloons is left as it is, since the board is expected to hold as
                // many after a golden one has gone.
                --golden;
                ++crushed;
                player.tap(bonus);
            } else {
                const auto group = std::ranges::max(groups, {}, &std::vector<NodeView>::size);
                const int size = static_cast<int>(group.size());
                ASSERT_GE(size, 2) << "the round should have ended";
                // A golden balloon comes for each multiple of 15 that this group passes: from 13
                // crushed, a group of 4 gives 17 / 15 - 13 / 15 = 1. A multiple reached by tapping
                // a golden balloon brings none.
                golden = (crushed + size) / 15 - crushed / 15;
                crushed += size;
                // Only a large enough group is replaced, and the size asked for rises by one with
                // every ten pops. After 20 pops a group of 5 is replaced, but one of 4 leaves the
                // board smaller. Pops is raised on the next line, so this one uses the number
                // before the tap.
                balloons = std::min(48, balloons - size + golden + (size >= 3 + pops / 10 ? size : 0));
                // Every tenth pop adds 150, so a group of 5 is then worth 25 + 150 = 175.
                score += size * size + (++pops % 10 == 0 ? 150 : 0);
                player.tap(group.front());
            }
            player.wait(3s);
        }
        EXPECT_GT(pops, 10);
        EXPECT_EQ(player.score(), score);
    }
}

} // namespace
} // namespace quorbix
