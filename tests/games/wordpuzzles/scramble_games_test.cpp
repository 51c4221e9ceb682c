/*
 * Plays the games in which letter tiles are laid into a row, the Unscramble lists and Word Hunt,
 * and checks scores, clocks, sounds and relax mode. The tile numbers follow the letters of the
 * word, so the tests read the solution from them and lay it. Tiles take time to glide, so taps and
 * checks are spaced by waits. The two games differ in debt: Unscramble remembers a score below
 * zero, while Word Hunt stops at zero.
 */
#include "shell/app_shell.hpp"
#include "support/rack_player.hpp"
#include "ui/text.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::ElementsAre;

constexpr Millis glide = 200ms;

/// The tiles are numbered in the order of the word's letters.
std::string hiddenWord(const Player& player) {
    // Reads L1, L2 and so on up to the first number that is not shown. The length so far gives the
    // next number, as each tile adds one letter.
    std::string word;
    while (player.shows(numbered("L", word.size() + 1))) word += player.text(numbered("L", word.size() + 1));
    return word;
}

/// Tells what the word is worth. The last tile is still in flight.
int solve(Player& player) {
    player.wait(glide);
    const std::string word = hiddenWord(player);
    // All letters but the last are laid, which leaves a single tile at home, and that one is
    // tapped last. A word of five letters is worth 15 + 5 = 20.
    layWord(player, word.substr(0, word.size() - 1));
    const std::vector<NodeView> tiles = player.nodesStarting("rack/L");
    player.tap(*std::ranges::find(tiles, "home", &NodeView::look));
    return 15 + static_cast<int>(word.size());
}

TEST(Unscramble, RelaxPlaysTenWordsOfTheGamesList) {
    for (const auto& [game, table] : {std::pair{Game::WsAnimals, "common/animals"},
                                      {Game::WsFruitsAndVeggies, "wordpuzzles/fruits_and_vegetables"},
                                      {Game::WsCountries, "common/countries"}}) {
        Player player{game, {.relax = true}};
        std::set<std::string> unplayed;
        for (const std::string& name : testLibrary().column(table)) unplayed.insert(toUpper(name));
        int points = 0;
        for (int word = 1; word <= 10; ++word) {
            EXPECT_EQ(player.text("tf_limit"), std::to_string(word) + "/10");
            // Erasing exactly one entry proves both that the word is on the game's list and that
            // it has not been played before.
            EXPECT_EQ(unplayed.erase(hiddenWord(player)), 1U);
            points += solve(player);
            player.wait(400ms);
        }
        EXPECT_EQ(player.state(), "over");
        EXPECT_EQ(player.score(), points);
    }
}

TEST(Unscramble, HintsAndShufflesRunUpADebtThatShowsAsZero) {
    Player player{Game::WsAnimals};
    int points = solve(player);
    player.wait(400ms + glide);
    player.tap("btnHint");
    player.tap("btnHint");
    EXPECT_EQ(player.text("w1") + player.text("w2"), hiddenWord(player).substr(0, 2));
    EXPECT_FALSE(player.shows("btnHint"));
    for (int i = 0; i < 10; ++i) {
        const double before = player.node("L1").box.x;
        player.tap("btnShuffle");
        player.wait(glide);
        EXPECT_NE(player.node("L1").box.x, before);
    }
    // Two hints at 3 and ten shuffles at 2 make 26, more than a short first word earns. With 20
    // points the true score is -6, but 0 is shown.
    EXPECT_EQ(player.text("tf_score"), "0");

    // The whole 26 is taken off, so the hidden debt counts against the second word. The shuffle
    // below comes after the word is solved and is free.
    points += solve(player) - 2 * 3 - 10 * 2;
    player.tap("btnShuffle");
    player.tap("btnQuit");
    EXPECT_EQ(player.score(), points);
}

TEST(Unscramble, ASecondPressTakesTheTileBackAndAWrongRowIsLeftAlone) {
    Player player{Game::WsCountries};
    player.wait(glide);
    player.tap("L1");
    player.tap("L1");
    player.wait(glide);
    EXPECT_EQ(player.text("tf_current"), "");

    const std::string word = hiddenWord(player);
    // Moving the first letter to the end gives a full row in the wrong order, which must neither
    // count nor be cleared by itself.
    layWord(player, word.substr(1) + word[0]);
    EXPECT_EQ(player.text("tf_found"), "0");
    player.tap("btnErase");
    EXPECT_EQ(laidWord(player), "");
}

TEST(Unscramble, TheClockTicksSixTimesAndEndsTheGame) {
    Player player{Game::WsAnimals};
    player.wait(119s);
    EXPECT_EQ(player.text("tf_limit"), "00:01");
    EXPECT_EQ(player.waitForState("over"), 1s);
    EXPECT_EQ(std::ranges::count(player.sounds(), Sound::Tick), 6);
}

TEST(WordHunt, ASolvedWordStopsTheClockUntilNext) {
    Player player{Game::WordHunt};
    EXPECT_EQ(player.waitFor("btnMute"), 1s);
    player.tap("btnHint");
    player.tap("btnShuffle");
    // The hint costs 5 and the shuffle 1.
    const int points = solve(player) - 5 - 1;
    EXPECT_EQ(player.text("tf_current"), "COMPLETE!");
    EXPECT_FALSE(player.shows("btnSkip"));
    const std::string time = player.text("tf_limit");
    // Longer than the clock could run, so the game would be over if it had not stopped.
    player.wait(200s);
    player.tap("btnNext");
    EXPECT_EQ(player.text("tf_limit"), time);
    EXPECT_EQ(player.text("tf_found"), "2");
    player.waitForState("over", 180s);
    EXPECT_EQ(player.score(), points);
}

TEST(WordHunt, ThreeSkipsCostFifteenEachButLeaveNoDebt) {
    Player player{Game::WordHunt};
    player.wait(1s);
    player.tap("btnHint");
    player.tap("btnSkip");
    EXPECT_EQ(player.nodesStarting("btnSkip/life").size(), 2U);
    // The hint and the first skip came at zero points and left no debt, so the word counts in
    // full. The second skip takes 15 off, and the third would go below zero but stops there.
    const int points = solve(player);
    player.tap("btnNext");
    player.tap("btnSkip");
    EXPECT_EQ(player.text("tf_score"), std::to_string(points - 15));
    player.tap("btnSkip");
    EXPECT_EQ(player.text("tf_score"), "0");
    EXPECT_FALSE(player.shows("btnSkip"));
}

TEST(WordHunt, TilesClickTwiceOnTheirWayHome) {
    Player player{Game::WordHunt};
    player.wait(1s + glide);
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::JokerSound2));
    // Erasing an empty row and laying a tile click once. A tile going home, by a second press or
    // by erase, clicks twice. Each call of sounds() returns only what is new.
    for (const auto& [name, clicks] :
         {std::pair{"btnErase", 1U}, {"L1", 1U}, {"L1", 2U}, {"L2", 1U}, {"btnErase", 2U}}) {
        player.tap(name);
        player.wait(glide);
        EXPECT_EQ(player.sounds(), std::vector(clicks, Sound::ClickSoundWS)) << name;
    }
}

TEST(WordHunt, ARelaxLeftOnEndsItAfterTenWordsOfFourToEightLetters) {
    Player player{Game::WordHunt};
    player.shell().relax = true;
    player.wait(1s);
    for (int word = 1; word < 10; ++word) {
        // The bounds are 15 plus four letters and 15 plus eight.
        EXPECT_THAT(solve(player), testing::AllOf(testing::Ge(19), testing::Le(23)));
        player.tap("btnNext");
    }
    EXPECT_EQ(player.text("tf_limit"), "10/10");
    player.tap("btnSkip");
    EXPECT_EQ(player.state(), "over");
}

} // namespace
} // namespace quorbix
