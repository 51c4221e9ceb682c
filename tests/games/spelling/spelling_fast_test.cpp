/*
 * Plays levels of quick judgements and checks what the store keeps between runs. savedAt starts a
 * player with a stored level and score, so that later levels can be tested without playing up to
 * them. A won level moves the save on, while a failed one leaves it alone and is tried again from
 * the stored score.
 */
#include "games/spelling/speller.hpp"
#include "ui/text.hpp"

namespace quorbix {
namespace {

constexpr Millis getReady = 1500ms;

void judge(Player& player, int times, bool truly = true) {
    for (int i = 0; i < times; ++i) judgeWord(player, "tf_word", "btn1", "btn0", truly);
}

PlayerOptions savedAt(int level, int score) {
    return {.stores = {{"spellingfast", {{"lastlevel", level}, {"lastscore", score}}}}};
}

TEST(SpellingFast, WonLevelIsContinuedAfterARestart) {
    Player player{Game::SpellingFast};
    player.tap("btn0");
    // So late an answer pays 50 instead of 100; the seven after it follow without a wait.
    player.wait(getReady + 2925ms);
    judge(player, 8);
    constexpr int firstLevel = 50 + 7 * 100 + 300;
    EXPECT_EQ(player.text("mcLevel/sheet/tf_level"), "LEVEL 1 COMPLETE");
    player.wait(10s);
    EXPECT_EQ(player.text("tf_score"), std::to_string(firstLevel));

    // Killed while the completed level is still on show, before btnNext, so the win must be stored
    // by then.
    player.killAndRestart();
    player.open(Game::SpellingFast);
    player.tap("btnContinue");
    EXPECT_EQ(player.text("tf_level"), "LEVEL 2");
    player.wait(getReady);
    judge(player, 2, false);
    judge(player, 6);
    player.tap("btnNext");
    player.tap("btnOver");
    // 1050 - 20 + 600 + 200 = 1830, with 10 off for each of the two misses.
    EXPECT_EQ(player.score(), firstLevel - 20 + 600 + 200);
    EXPECT_EQ(player.storedNumber("spellingfast", "lastlevel"), 3);
}

TEST(SpellingFast, FailedLevelTakesNoAnswersAndIsTriedAgainFromItsStart) {
    Player player{Game::SpellingFast, savedAt(4, 500)};
    player.tap("btnContinue");
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0) player.tap("btnNext");
        player.wait(getReady);
        judge(player, 1);
        judge(player, 3, false);
        EXPECT_EQ(player.text("mcFail/sheet/tf_level"), "LEVEL 4 FAILED");
        // The level has failed with the third miss, so these taps must not change the score.
        player.tap({20, 690});
        player.tap({380, 690});

        player.tap("btnReview");
        std::vector<std::string> lines = split(player.text("tf_words"), "\n");
        // Drops the piece after the last line break. Four lines remain, for the one right answer
        // and three misses of this attempt alone.
        lines.pop_back();
        EXPECT_THAT(lines, testing::AllOf(testing::SizeIs(4), testing::Each(testing::Truly(isSpeltRight))));
        // Leaves the review; it takes the further tap after the loop to end the game.
        player.tap("btnOver");
    }
    player.tap("btnOver");
    // The second attempt began from 500 again. Had the first one counted too, the score would be
    // 640.
    EXPECT_EQ(player.score(), 500 + 100 - 30);
    EXPECT_EQ(player.storedNumber("spellingfast", "lastscore"), 500);
}

TEST(SpellingFast, LaterLevelsHaveShorterBarsAndFewerHearts) {
    for (const auto& [level, hearts, time] :
         {std::tuple{10, 3, 4500ms}, {29, 3, 1650ms}, {30, 2, 1600ms}, {31, 1, 1600ms}}) {
        Player player{Game::SpellingFast, savedAt(level, 0)};
        player.tap("btnContinue");
        EXPECT_EQ(heartsShown(player), hearts);
        // Nobody answers, so each heart lasts one bar: level 30 fails after 1500 + 2 * 1600 = 4700
        // ms.
        EXPECT_EQ(player.waitFor("mcFail", 20s), getReady + hearts * time) << level;
    }
}

TEST(SpellingFast, DamagedSaveReadsAsLevelOneOrNoPoints) {
    Player player{Game::SpellingFast, savedAt(-3, 500)};
    EXPECT_EQ(player.text("tf_level"), "LEVEL 1");

    // The level is usable and can be continued; it is the score alone that falls back to 0.
    const StoreData hugeScore{{"lastlevel", 2}, {"lastscore", std::numeric_limits<std::int64_t>::max()}};
    Player rich{Game::SpellingFast, {.stores = {{"spellingfast", hugeScore}}}};
    rich.tap("btnContinue");
    EXPECT_EQ(rich.text("tf_score"), "0");
}

TEST(SpellingFast, MenuKeepsTheSavedLevelAndNewDropsIt) {
    Player player{Game::SpellingFast, savedAt(4, 500)};
    player.tap("btnMenu");
    EXPECT_EQ(player.state(), "menu");
    player.open(Game::SpellingFast);
    // The kill follows directly, so the save must be dropped by this tap and not at some later
    // point.
    player.tap("btnNew");
    player.killAndRestart();
    player.open(Game::SpellingFast);
    EXPECT_EQ(player.text("tf_level"), "LEVEL 1");
    EXPECT_EQ(player.storedNumber("spellingfast", "lastscore"), 0);
}

} // namespace
} // namespace quorbix
