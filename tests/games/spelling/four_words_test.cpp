/*
 * Plays two games of four options, one where a single option is spelt right and one where a single
 * option is misspelt. The tests share choose, which checks the mix of options on screen and then
 * taps a right or a wrong answer for the game in hand. The expected scores follow from how long a
 * test waits before it answers.
 */
#include "games/spelling/speller.hpp"

namespace quorbix {
namespace {

constexpr Millis intro = 925ms;
constexpr std::array games{Game::FourWordsOneRight, Game::FourWordsOneWrong};

void choose(Player& player, Game game, bool truly = true) {
    const std::vector<NodeView> options = player.nodesStarting("word");
    const bool wantsRight = game == Game::FourWordsOneRight;
    // Dimmed options are counted too, so the mix must still hold after wrong taps in the same
    // round.
    EXPECT_EQ(std::ranges::count_if(textsOf(options), isSpeltRight), wantsRight ? 1 : 3);
    // Equal flags ask for a right spelling: a wrong answer in FourWordsOneWrong gives false ==
    // false and taps a word spelt right.
    tapForm(player, options, wantsRight == truly);
}

TEST(FourWords, FifteenRightAnswersPayTheCountPlusTen) {
    for (const Game game : games) {
        Player player{game};
        player.wait(intro);
        for (int round = 1; round <= 15; ++round) {
            EXPECT_EQ(player.text("tf_word"), std::to_string(round) + "/15");
            player.wait(1700ms);
            choose(player, game);
        }
        EXPECT_EQ(player.state(), "over");
        // 1700 ms let two ticks pass, which leaves 88 of the 90.
        EXPECT_EQ(player.score(), 15 * (88 + 10));
    }
}

TEST(FourWords, TopChallengeAsksForEveryAnswerBeforeItsFirstTick) {
    // 1500 is fifteen answers of 90 + 10: one answer that lets a tick pass falls one point short.
    for (const Game game : games) {
        for (const bool lastIsLate : {false, true}) {
            int answers = 0;
            const bool won = winsTopChallenge(game, [&](Player& challenger) {
                challenger.wait(++answers == 15 && lastIsLate ? 650ms : 500ms);
                choose(challenger, game);
            });
            EXPECT_EQ(won, !lastIsLate) << numberOf(game);
        }
    }
}

TEST(FourWords, WrongTapsAndTimeOutsCostHeartsButTapsOnTheIntroDoNot) {
    Player player{games[0]};
    for (const double y : {320, 430, 540, 650}) player.tap({200, y});
    player.wait(intro);
    choose(player, games[0]);
    // Three misses bring five hearts down to two. tapForm skips dimmed options, so they hit three
    // different words.
    for (int i = 0; i < 3; ++i) choose(player, games[0], false);
    for (const NodeView& option : player.nodesStarting("word")) {
        if (option.alpha < 1) player.tap(option);
    }
    EXPECT_EQ(heartsShown(player), 2);
    // Long enough for round 2 to run out, which takes a heart but no points, so the miss in round
    // 3 takes the last one.
    player.wait(54s);
    EXPECT_EQ(player.text("tf_word"), "3/15");
    choose(player, games[0], false);
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 100 - 4 * 10);
}

TEST(FourWords, RelaxHasNoCountAndTakesNoHearts) {
    Player player{games[1], {.relax = true}};
    player.wait(60s);
    EXPECT_FALSE(player.shows("tf_count") || player.shows("tf_score") || player.shows("l0"));
    for (int round = 0; round < 15; ++round) {
        choose(player, games[1], false);
        choose(player, games[1]);
    }
    EXPECT_EQ(player.text("tf_score"), "-");
}

} // namespace
} // namespace quorbix
