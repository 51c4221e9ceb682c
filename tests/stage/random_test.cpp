/*
 * Checks the ends of a random range and the fairness of a shuffle, with a fixed seed for
 * repeatable draws.
 */
#include "stage/random.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

TEST(Random, RangesIncludeBothEnds) {
    Random random{1};
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(random.between(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
}

TEST(Random, EveryOrderOfAShuffleIsEquallyLikely) {
    Random random{1};
    std::map<std::string, int> counts;
    for (int round = 0; round < 24'000; ++round) ++counts[random.shuffled(std::string{"abc"})];
    EXPECT_EQ(counts.size(), 6U);
    // Six orders share 24,000 shuffles, 4,000 each; 250 either way is allowed for chance.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 4000, 250) << order;
}

} // namespace
} // namespace quorbix
