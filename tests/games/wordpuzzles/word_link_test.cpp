/*
 * Plays Word Link, where two cards are tapped in order to join the halves of a word. The tests use
 * the fixed order in which cards are dealt to link right or wrong pairs, then check score, word
 * list, clock and the deal of many rounds.
 */
#include "support/player.hpp"
#include "ui/text.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

constexpr Millis pause = 250ms;

/// The halves of a word are dealt one after the other: "card1" and "card2", and so on.
void link(Player& player, int first, int second) {
    player.tap(numbered("card", first));
    player.tap(numbered("card", second));
    player.wait(pause);
}

void clearRound(Player& player) {
    // Links 1 with 2, 3 with 4 and so on to 9 with 10: five words clear the ten cards.
    for (int card = 1; card < 10; card += 2) link(player, card, card + 1);
}

TEST(WordLink, HalvesLinkOnlyByPairAndInOrder) {
    Player player{Game::WordLink};
    player.wait(1s);
    const std::string words =
        player.text("card3") + player.text("card4") + ", " + player.text("card1") + player.text("card2");
    // The reversed pair does not link. Cards 3 and 4 then earn 10, the mismatch of 1 and 6 takes
    // 5, and 1 with 2 brings the score to 15.
    link(player, 2, 1);
    link(player, 3, 4);
    EXPECT_EQ(player.text("tf_score"), "10");
    link(player, 1, 6);
    link(player, 1, 2);
    EXPECT_EQ(player.text("tf_score"), "15");
    EXPECT_EQ(player.text("tf_words"), words);
}

TEST(WordLink, ARoundIsWorthAHundredAndStopsTheClockUntilNext) {
    Player player{Game::WordLink};
    player.wait(1s);
    clearRound(player);
    // Longer than the clock has left, so a running clock would end the game here.
    player.wait(300s);
    EXPECT_EQ(player.text("mcEnd/tf"), "ROUND 1 COMPLETE!");
    player.tap("btnNext");
    EXPECT_EQ(player.text("tf_level"), "ROUND 2");
    EXPECT_EQ(player.text("tf_words"), "");
    EXPECT_EQ(player.waitForState("over", 300s), 239s);
    EXPECT_EQ(player.score(), 100);
}

TEST(WordLink, EveryCategoryDealsTenDifferentHalvesAndThenTheTableBeginsAgain) {
    Player player{Game::WordLink};
    player.wait(1s);
    // The links of 180 rounds take 180 times 1.25 s, or 225 s, which stays within the time of one
    // game.
    for (int round = 0; round < 180; ++round) {
        const std::vector<std::string> halves = textsOf(player.nodesStarting("holder/card"));
        ASSERT_EQ(std::set(halves.begin(), halves.end()).size(), 10U) << player.text("tf_category");
        EXPECT_THAT(player.cutTexts(), testing::IsEmpty());
        clearRound(player);
        player.tap("btnNext");
    }
}

} // namespace
} // namespace quorbix
