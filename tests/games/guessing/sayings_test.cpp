/*
 * Plays the two games of sayings over ten rounds and checks the source line, the score, the cost
 * of misses and the pause between rounds. Lives last through the whole game while the clock starts
 * anew with a round, so lives are carried forward and seconds are counted round by round. goOn()
 * waits out the pause, in which presses are refused.
 */
#include "content/library.hpp"
#include "support/guess_player.hpp"
#include "ui/text.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

void goOn(Player& player) {
    player.tap("btnNext");
    player.wait(750ms);
}

TEST(Sayings, FaultlessGameScoresKeysRoundsSecondsAndLives) {
    for (const auto& [game, table, lead] : {std::tuple{Game::FamousQuotes, "guessing/quotations", "BY "},
                                            std::tuple{Game::MurphysLaws, "guessing/laws", ""}}) {
        std::map<std::string, std::string> sources;
        for (const Row& row : testLibrary().table(table)) sources[asTiles(row[0])] = lead + toUpper(row[1]);
        Player player{game};
        player.wait(750ms);
        std::int64_t keys = 0;
        for (int round = 1; round <= 10; ++round) {
            EXPECT_EQ(player.text("tf_by"), sources[tileLetters(player)]);
            EXPECT_NEAR(player.node("tf_by").box.y, player.node("holder").box.bottom() + 15, 0.01);
            EXPECT_TRUE(round != 3 || player.text("tf_round") == "ROUND 3/10 (+150)");
            keys += std::ssize(lettersPresent(player));
            player.wait(1s);
            solveBoard(player);
            EXPECT_EQ(player.text("tf_limit"), "COMPLETE");
            if (round < 10) goOn(player);
        }
        player.tap("btnSubmit");
        // A round brings 50 times its number, in all 50 * (1 + ... + 10) = 50 * 55. Ten rounds end
        // with 179 of 180 seconds left, and the 15 untouched lives bring 100 apiece.
        EXPECT_EQ(player.score(), 5 * keys + 50 * 55 + 10 * 179 + 15 * 100);
    }
}

TEST(Sayings, MissCostsPointsAndSecondsAndTheFifteenthEndsTheGame) {
    Player player{Game::MurphysLaws};
    player.wait(750ms);
    player.tap("btn1");
    EXPECT_EQ(player.text("tf_score"), "0");
    // With btn1 this makes three misses, and 180 - 3 * 5 = 165 seconds is 02:45. The first miss
    // found the score at 0 and took nothing, then 5 - 2 - 2 leaves 1.
    pressKeys(player, lettersPresent(player).substr(0, 1) + lettersAbsent(player).substr(0, 2));
    EXPECT_EQ(player.text("tf_score"), "1");
    EXPECT_EQ(player.text("tf_limit"), "02:45");
    // Three lives are gone, so 12 enter the next round, and three rounds with four misses use them
    // up.
    for (int livesLeft = 12; livesLeft > 0; livesLeft -= 4) {
        solveBoard(player);
        goOn(player);
        EXPECT_EQ(player.text("tf_lives"), std::to_string(livesLeft));
        pressKeys(player, lettersAbsent(player).substr(0, 4));
    }
    EXPECT_EQ(player.text("tf_lives"), "0");
    EXPECT_EQ(player.text("tf_limit"), "FAILED");
    EXPECT_EQ(player.sounds().back(), Sound::endSound);
    player.tap("btnSubmit");
    EXPECT_EQ(player.state(), "over");
}

TEST(Sayings, NothingTakesPressesBetweenRounds) {
    Player player{Game::FamousQuotes};
    player.wait(750ms);
    solveBoard(player);
    // The saved view lets the test tap the place of the button later on. The pause lasts 750 ms,
    // so the presses at 725 ms must neither skip a round nor end the game.
    const NodeView btnNext = player.node("btnNext");
    player.tap(btnNext);
    player.wait(725ms);
    player.tap(btnNext);
    player.tap("btnEnd");
    player.wait(25ms);
    EXPECT_EQ(player.text("tf_round"), "ROUND 2/10 (+100)");
    player.wait(180s);
    EXPECT_EQ(player.text("tf_limit"), "FAILED");
}

} // namespace
} // namespace quorbix
