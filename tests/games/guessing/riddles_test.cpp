/*
 * Plays Riddles from the opening banner to the stored result, with the hint and the failure on the
 * way, and checks that the riddle texts are drawn large enough.
 */
#include "content/library.hpp"
#include "support/guess_player.hpp"
#include "support/quiz_player.hpp"
#include "ui/text.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::ElementsAre;

constexpr Millis banner = 625ms;

TEST(Riddles, FaultlessGameBrings500OnTopOfTheBest) {
    Player player;
    // One player serves both games, so its store carries the 500 of the first into the second,
    // which makes 1000.
    for (const int best : {500, 1000}) {
        player.open(Game::Riddles);
        for (int riddle = 1; riddle <= 8; ++riddle) {
            player.wait(banner + 5s);
            EXPECT_EQ(player.text("tf_joke"), "+300");
            solveBoard(player);
            player.tap(riddle < 8 ? "btnNext" : "btnSubmit");
        }
        EXPECT_EQ(player.storedNumber("quorbixes", "g67"), best);
    }
}

TEST(Riddles, HintUncoversOneTileOnceAndItsKeyIsStillAHit) {
    Player player{Game::Riddles};
    player.wait(banner);
    const std::string first = tileLetters(player).substr(0, 1);
    player.tap("tile1");
    // The second hint must change nothing, so the holder still shows the first letter alone.
    // Pressing that letter afterwards sounds like a hit and not like a miss.
    player.tap("tile2");
    EXPECT_EQ(player.text("holder"), first);
    pressKeys(player, first);
    EXPECT_THAT(player.soundEvents(), ElementsAre(SoundEvent{Sound::ComboSound, 2}, SoundEvent{Sound::clickSound}));
    EXPECT_EQ(player.text("tf_score"), "0");
    solveBoard(player);
    EXPECT_EQ(player.text("tf_score"), "40");
}

TEST(Riddles, ScoreThatFallsTo0ShowsSoAndTheSecondMissFails) {
    Player player{Game::Riddles};
    // 30 after the first riddle, and 0 after the hint and the misses of the second.
    for (const std::size_t misses : {1, 2}) {
        player.wait(banner);
        player.tap("tile1");
        pressKeys(player, lettersAbsent(player).substr(0, misses));
        // Three misses are made in all: one that the first riddle survives, worth 30 where the
        // hint alone left 40 in the test above, and two that fail the second riddle.
        if (misses == 2) break;
        solveBoard(player);
        EXPECT_EQ(player.text("tf_score"), "30");
        player.tap("btnNext");
    }
    EXPECT_EQ(player.text("tf_score"), "0");
    EXPECT_EQ(player.text("tf_lives"), "0");
    EXPECT_EQ(player.text("tf_joke"), "GAME OVER");
    player.tap("btnSubmit");
    EXPECT_EQ(player.state(), "over");
}

TEST(Riddles, EveryRiddleIsReadable) {
    std::vector<std::string> riddles = testLibrary().column("guessing/riddles", 1);
    std::ranges::transform(riddles, riddles.begin(), toUpper);
    Player player{Game::Riddles};
    // Riddles drawn too small come back as a list, so a failure names them.
    EXPECT_THAT(textsDrawnBelow(16, player, "tf_guess", riddles), testing::IsEmpty());
}

} // namespace
} // namespace quorbix
