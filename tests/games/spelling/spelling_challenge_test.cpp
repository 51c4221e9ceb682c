/*
 * Judges words one after another and checks how a level pays, what the next one asks for, and the
 * two ways to lose. Waits come before the judgements, because the bar that runs meanwhile sets the
 * pay for time.
 */
#include "games/spelling/speller.hpp"

namespace quorbix {
namespace {

constexpr Millis preload = 1300ms;

void judge(Player& player, int times, bool truly = true) {
    for (int i = 0; i < times; ++i) judgeWord(player, "tf_word", "btnCorrect", "btnWrong", truly);
}

TEST(SpellingChallenge, LevelPaysItsTimeAndHeartsAndTheNextAsksForMore) {
    Player player{Game::SpellingChallenge};
    player.wait(preload + 13s);
    judge(player, 2);
    judge(player, 1, false);
    judge(player, 1);
    EXPECT_EQ(heartsShown(player), 4) << "the lost heart is gone, though its slide was cut short";
    EXPECT_EQ(player.waitFor("btnNext"), 1s + 4 * 200ms);
    // 13 s of the 20 s bar use up six of its ten parts, and the other four pay 40 each: 150 - 15 +
    // 160 + 400 = 695.
    constexpr int firstLevel = 3 * 50 - 15 + 40 * 4 + 4 * 100;
    EXPECT_EQ(player.text("tf_score"), std::to_string(firstLevel));

    // The next level's bar must not start before btnNext; the full 40 * 10 below depends on it.
    player.wait(30s);
    player.tap("btnNext");
    EXPECT_EQ(player.text("tf_level"), "2");
    EXPECT_EQ(player.text("tf_limit"), "4");
    player.wait(preload);
    judge(player, 4);
    player.waitFor("btnNext");
    player.tap("btnExit");
    EXPECT_EQ(player.score(), firstLevel + 4 * 50 + 40 * 10 + 5 * 100);
}

TEST(SpellingChallenge, EndsWithTheFifthMistakeOrTheBar) {
    Player player{Game::SpellingChallenge};
    player.wait(preload);
    judge(player, 2);
    judge(player, 5, false);
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 2 * 50 - 5 * 15);

    player.open(Game::SpellingChallenge);
    player.wait(preload + 5s);
    judge(player, 1, false);
    judge(player, 1);
    // 5 s before and 15 s after the judgements make up 20 s, so an answer does not refill the bar.
    EXPECT_EQ(player.waitForState("over", 20s), 15s);
    // The miss came first and found no points to take.
    EXPECT_EQ(player.score(), 50);
}

} // namespace
} // namespace quorbix
