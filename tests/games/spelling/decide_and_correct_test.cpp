#include "games/spelling/speller.hpp"

namespace quorbix {
namespace {

constexpr Millis opening = 900ms;

void decide(Player& player, bool truly = true) { judgeWord(player, "mcGuess/tf_word", "btnYes", "btnNo", truly); }

void pick(Player& player, bool truly = true) { tapForm(player, player.nodesStarting("word"), truly); }

/// Plays a word without a fault or a pause, and tells what that is worth.
int playWord(Player& player) {
    decide(player);
    if (!player.shows("word1")) return 100;
    pick(player);
    return 100 + 125;
}

int playUntilShown(Player& player, bool speltRight) {
    int points = 0;
    while (isSpeltRight(player.text("mcGuess/tf_word")) != speltRight) points += playWord(player);
    return points;
}

TEST(DecideAndCorrect, FaultlessPlayOutlastsTheTableAndEndsWithTheClock) {
    Player player{Game::DecideAndCorrect};
    player.wait(opening);
    int points = 0;
    for (int word = 0; word < 400; ++word) {
        points += playWord(player);
        player.wait(75ms); // less than a step of the count
    }
    for (int second = 30; second < 75; second += 5) {
        points += playWord(player);
        player.sounds();
        player.wait(5s);
        // Five seconds take 50 off a decision and off a pick.
        if (second < 70) points -= isSpeltRight(player.text("mcGuess/tf_word")) ? 50 : 100;
    }
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), points);
    EXPECT_EQ(std::ranges::count(player.sounds(), Sound::combo), 5);
}

TEST(DecideAndCorrect, FormsComeWithThePickWhereAMistakeCostsOnlyAHeart) {
    Player player{Game::DecideAndCorrect};
    player.wait(opening);
    const int before = playUntilShown(player, false);
    const std::string shown = player.text("mcGuess/tf_word");
    EXPECT_FALSE(player.shows("word1"));
    player.wait(4s);
    decide(player);
    EXPECT_EQ(player.text("word1"), shown);
    player.tap("word1");
    player.tap("word1");
    EXPECT_EQ(heartsShown(player), 4);
    player.wait(1500ms);
    pick(player);
    EXPECT_EQ(player.text("tf_score"), std::to_string(before + 60 + 70));
}

TEST(DecideAndCorrect, APenaltyThatLeavesLessThanFiftyLeavesNothing) {
    Player player;
    for (const auto& [earned, cost, left, lost] :
         {std::tuple{69, 20, "0", "-69"}, {70, 20, "50", "-20"}, {99, 50, "0", "-99"}, {100, 50, "50", "-50"}}) {
        // Starts anew until the first word is spelt right and the second costs that much to misjudge.
        do {
            player.open(Game::DecideAndCorrect);
            player.wait(opening + (100 - earned) * 100ms);
            decide(player);
        } while (player.shows("word1") || isSpeltRight(player.text("mcGuess/tf_word")) != (cost == 50));
        decide(player, false);
        EXPECT_EQ(player.text("tf_score"), left) << earned;
        // The points that float up are all that were lost.
        EXPECT_EQ(player.text("floating"), lost) << earned;
    }
}

TEST(DecideAndCorrect, CountRunningOutCostsAHeartAndNoPoints) {
    Player player{Game::DecideAndCorrect};
    player.wait(opening);
    const int points = playWord(player);
    EXPECT_EQ(player.waitForState("over", 75s), 5 * 10s);
    EXPECT_EQ(player.score(), points);
}

TEST(DecideAndCorrect, TopChallengeIsWonAtASecondAMove) {
    EXPECT_TRUE(winsTopChallenge(Game::DecideAndCorrect, [](Player& player) {
        player.wait(1100ms);
        if (player.state() == "g15") player.shows("word1") ? pick(player) : decide(player);
    }));
}

} // namespace
} // namespace quorbix
