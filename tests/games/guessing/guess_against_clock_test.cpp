/*
 * Plays the games in which an answer is guessed letter by letter within 300 seconds. A faultless
 * game checks score, sounds and buttons, and the other tests cover the price of a miss, the ways
 * to fail, sharing and relax mode. Keys are chosen from the current board by lettersAbsent() and
 * solveBoard(), so the tests do not depend on which item is dealt.
 */
#include "support/guess_player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::ElementsAre;

TEST(GuessAgainstClock, FaultlessGameScoresEachItemsSecondsAndTheLastBonus) {
    for (const auto& [game, items] :
         {std::pair{Game::GuessJokes, 5}, std::pair{Game::GuessAnimals, 8}, std::pair{Game::GuessCountries, 8}}) {
        Player player{game};
        for (int item = 1; item <= items; ++item) {
            EXPECT_EQ(player.text("ribbon/tf_round"), "ROUND " + std::to_string(item) + "/" + std::to_string(items));
            EXPECT_FALSE(player.shows("btnNext") || player.shows("btnMute"));
            // A joke whose answer leaves fewer than six wrong letters to press gives 2 lives
            // instead of 3.
            const bool isTight = lettersAbsent(player).size() < 6;
            EXPECT_EQ(player.text("tf_lives"), game != Game::GuessJokes ? "6" : isTight ? "2" : "3");
            player.wait(2s);
            EXPECT_TRUE(player.shows("btnMute"));
            solveBoard(player);
            EXPECT_EQ(player.sounds().back(), item == items ? Sound::konecSound : Sound::ComboSound);
            if (item < items) player.tap("btnNext");
        }
        EXPECT_TRUE(player.shows("btnMore") && !player.shows("btnNext"));
        player.tap("btnSubmit");
        // The two seconds waited leave 298 of 300, so five jokes bring 5 * 348 + 450 = 2190 and
        // eight items bring 3234.
        EXPECT_EQ(player.score(), items * (298 + 50) + 450);
    }
}

TEST(GuessAgainstClock, MissCostsALifeAndTenSecondsOnceAKey) {
    Player player{Game::GuessAnimals};
    player.wait(40s);
    const std::string miss = lettersAbsent(player).substr(0, 1);
    pressKeys(player, miss + miss);
    player.type(miss);
    player.tap("btn1");
    EXPECT_THAT(player.soundEvents(), ElementsAre(SoundEvent{Sound::wrong, 0.7}, SoundEvent{Sound::wrong, 0.7}));
    EXPECT_EQ(player.text("tf_lives"), "4");
    solveBoard(player);
    // The letter pressed three times is one miss and btn1 is the other: 300 - 40 - 2 * 10 = 240
    // seconds, and 50 more for the solved item.
    EXPECT_EQ(player.text("tf_score"), "290");

    // Next during the slide of the bonus leaves the new one alone.
    player.tap("btnNext");
    player.wait(500ms);
    EXPECT_EQ(player.text("tf_joke"), "+300");
    player.tap("btnEnd");
    EXPECT_EQ(player.score(), 290);
}

TEST(GuessAgainstClock, ItemFailsByLivesByTheClockOrByAMissThatTakesItsLastSeconds) {
    struct Case {
        Seconds wait;
        std::size_t misses;
        const char* livesLeft;
    };
    // Six misses fail with time to spare, and 300 seconds fail with all lives left. In the last
    // case 300 - 290 - 10 leaves no time although five lives remain.
    for (const Case& loss : {Case{0s, 6, "0"}, Case{300s, 0, "6"}, Case{290s, 1, "5"}}) {
        Player player{Game::GuessCountries};
        player.wait(loss.wait);
        pressKeys(player, lettersAbsent(player).substr(0, loss.misses));
        EXPECT_EQ(player.text("tf_joke"), "GAME OVER");
        EXPECT_EQ(player.text("tf_lives"), loss.livesLeft);
        EXPECT_EQ(asTiles(player.text("holder")), tileLetters(player));
        player.tap("btnSubmit");
        EXPECT_EQ(player.state(), "over");
        EXPECT_EQ(player.score(), 0);
    }
}

TEST(GuessAgainstClock, SolvedJokeCanBeShared) {
    Player player{Game::GuessJokes};
    solveBoard(player);
    EXPECT_EQ(player.waitFor("btnShare"), 200ms);
    player.tap("btnShare");
    EXPECT_EQ(asTiles(player.events<ShareEvent>().at(0).text), tileLetters(player));
}

TEST(GuessAgainstClock, NothingFailsInRelax) {
    Player player{Game::GuessAnimals, {.relax = true}};
    // One second more than an item lasts outside relax mode.
    player.wait(301s);
    for (const char* hidden : {"tf_lives", "tf_joke", "tf_score", "life"}) EXPECT_FALSE(player.shows(hidden));
    for (int item = 1; item <= 8; ++item) {
        pressKeys(player, lettersAbsent(player));
        solveBoard(player);
        if (item < 8) player.tap("btnNext");
    }
    EXPECT_EQ(player.text("btnSubmit"), "END GAME");
}

} // namespace
} // namespace quorbix
