/*
 * Plays the hidden word games with their on-screen keys and checks what solving, wrong guesses,
 * uncovering and giving up are worth. HiddenWord1 is played for ten words, HiddenWord2 against
 * three hearts and a clock of 120 seconds. btnCheck has two jobs: it judges the answer, and tapped
 * again it goes on to the next word, so a solved round is solve followed by one more tap.
 */
#include "games/spelling/speller.hpp"
#include "shell/app_shell.hpp"
#include "ui/text.hpp"

namespace quorbix {
namespace {

constexpr Millis bar = 750ms;

void solve(Player& player) {
    player.tap("btnX");
    // Letter keys start at btn2, so A is 0 + 2 and C is 2 + 2, btn4.
    for (const char letter : player.text("mcWord")) player.tap(numbered("keyboard/btn", letter - 'A' + 2));
    player.tap("btnCheck");
}

TEST(HiddenWord, TenWordsPayTheirWorthUnderFourKindsOfMask) {
    Player player{Game::HiddenWord1, {.seed = 2}};
    std::set<std::string> masks;
    for (int round = 1; round <= 10; ++round) {
        EXPECT_EQ(player.text("TF"), numbered("ROUND ", round) + "/10");
        for (const auto* covered : {"b", "mcLives", "btnCheck", "btn2"}) player.tap(covered);
        player.wait(bar);
        // The joined texts read 1/6 just when the step has not moved and the answer is empty, so
        // the taps made before the bar was through left no trace.
        EXPECT_EQ(player.text("tf_step") + player.text("answer"), "1/6");
        masks.insert(player.node("maska").look);
        // Only five taps uncover more.
        for (int taps = 0; round == 1 && taps < 7; ++taps) player.tap("b");
        solve(player);
        player.tap("btnCheck");
    }
    EXPECT_EQ(player.state(), "over");
    // Five uncoverings at 10 each bring the first word from 85 down to 35.
    EXPECT_EQ(player.score(), 35 + 9 * 85);
    EXPECT_EQ(masks.size(), 4U);
}

TEST(HiddenWord, TenthWordEndsTheGameHoweverItGoes) {
    for (const auto& [button, cost, relax] : {std::tuple{"btnCheck", 5, false}, {"mcLives", 10, true}}) {
        Player player{Game::HiddenWord1};
        player.shell().relax = relax;
        for (int round = 1; round < 10; ++round) {
            player.wait(bar);
            solve(player);
            player.tap("btnCheck");
        }
        player.wait(bar);
        player.tap(button);
        // The word is already settled, so this tap ends the game and is not charged again.
        player.tap("btnCheck");
        EXPECT_EQ(player.state(), "over");
        EXPECT_EQ(player.score(), 9 * 85 - cost);
    }
}

TEST(HiddenWord, WrongGuessesAndGivingUpUseUpThreeHearts) {
    Player player{Game::HiddenWord2};
    player.wait(bar);
    player.type(std::string(40, 'w'));
    EXPECT_THAT(player.cutTexts(), testing::IsEmpty());
    solve(player);
    player.tap("btnCheck");
    player.type("abc");
    player.tap("btnBack");
    player.tap("btn1");
    player.tap("btnCheck");
    EXPECT_EQ(player.text("answer"), "AB");
    player.tap("mcLives");
    // A second tap on a word given up costs nothing: the final sum holds a single 10.
    player.tap("mcLives");
    EXPECT_FALSE(player.shows("maska"));
    player.tap("btnCheck");
    player.sounds();
    player.tap("btnCheck");
    EXPECT_THAT(player.sounds(), testing::ElementsAre(Sound::wrong, Sound::endSound));
    player.tap("btnCheck");
    EXPECT_EQ(player.score(), 85 - 5 - 10 - 5);
}

TEST(HiddenWord, ClockStandsBetweenWordsButKeepsItsBeat) {
    Player player{Game::HiddenWord2};
    player.wait(bar + 10s);
    solve(player);
    // The clock stands at 110 and loses nothing here, but the odd half second stays in its beat.
    // The 500 ms after btnCheck therefore complete a second and show 109.
    player.wait(30500ms);
    player.tap("btnCheck");
    player.sounds();
    player.wait(500ms);
    EXPECT_EQ(player.text("tf_limit"), "109");
    player.wait(120s);
    EXPECT_EQ(std::ranges::count(player.sounds(), Sound::Tick), 5);
    EXPECT_EQ(player.text("tf_limit"), "0");
    player.tap("btnCheck");
    EXPECT_EQ(player.state(), "over");
    // Running out of time takes no points from the one solved word.
    EXPECT_EQ(player.score(), 85);
}

TEST(HiddenWord, PoolIsDealtWholeBeforeItBeginsAgain) {
    Player player{Game::HiddenWord2};
    player.wait(bar);
    const std::size_t pool = testLibrary().column("spelling/hidden_words").size();
    std::set<std::string> shown;
    for (std::size_t dealt = 0; dealt < pool; ++dealt) {
        const std::string word = player.text("mcWord");
        // A failed insert means that a word came back before the pool was through. This needs a
        // column without duplicates, which the table tests check.
        EXPECT_TRUE(shown.insert(word).second) << word;
        player.type(word);
        player.tap("btnCheck");
        player.tap("btnCheck");
    }
    // No time passed in play, so the clock has not moved.
    EXPECT_EQ(player.text("tf_limit"), "120");
    EXPECT_TRUE(shown.contains(player.text("mcWord")));
    solve(player);
    EXPECT_EQ(player.text("tf_score"), std::to_string((pool + 1) * 85));
}

} // namespace
} // namespace quorbix
