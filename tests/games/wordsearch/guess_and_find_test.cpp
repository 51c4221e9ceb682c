/*
 * Plays rounds of ten clues, in which the word that fits the clue must be found on the board. The
 * tests turn the clue on screen back into its word through the common/definitions table, then drag
 * that word's line. The score starts at 1000 and falls with time and hints, so most expected
 * values are worked out from there.
 */
#include "content/library.hpp"
#include "search_player.hpp"
#include "ui/text.hpp"

namespace quorbix {
namespace {

using namespace testing;

std::string askedWord(const Player& player) {
    const std::string clue = player.text("tf_def");
    // Row 0 holds the word and row 1 its definition; both are upper-cased to match the screen.
    // With no match the result is empty.
    for (const Row& row : testLibrary().table("common/definitions")) {
        if (toUpper(row[1]) == clue) return toUpper(row[0]);
    }
    return {};
}

TEST(GuessAndFind, EachWordIsPaidOnceAndHintsWaitForTheNext) {
    Player player{Game::GuessAndFind};
    for (int number = 1; number <= 10; ++number) {
        EXPECT_EQ(player.text("pill/tf_count"), std::to_string(number) + "/10");
        const Stroke stroke = strokeFor(player, askedWord(player));
        player.drag(stroke);
        // The tenth word ends the round, so only nine waits of 500 ms are played.
        if (number == 10) break;
        player.drag(stroke);
        player.tap("mcHint");
        player.wait(500ms);
    }
    EXPECT_EQ(player.state(), "over");
    // Nine waits make 4.5 s, which cost 4 points. The repeated drags pay nothing and the hints
    // tapped right after a find cost nothing.
    EXPECT_EQ(player.score(), 1000 + 10 * 25 - 4);
}

TEST(GuessAndFind, OtherWordsWaitForTheirTurn) {
    Player player{Game::GuessAndFind};
    const std::string asked = askedWord(player);
    const std::vector<std::string> defined = testLibrary().column("common/definitions");
    const auto lines = shownLines(player);
    int others = 0;
    for (const auto& [reading, stroke] : lines) {
        // Keeps only lines that spell some other defined word, so that each drag offers a real
        // answer at the wrong time.
        if (reading == asked || std::ranges::count(defined, toLower(reading)) == 0) continue;
        player.drag(stroke);
        ++others;
    }
    EXPECT_GT(others, 0) << "the other placed words lie on the board too";
    EXPECT_EQ(player.text("pill/tf_count"), "1/10");
    EXPECT_FALSE(player.shows("kept/line"));

    player.drag(lines.find(asked)->second);
    EXPECT_EQ(player.text("tf_score"), "1025");
    player.wait(200ms);
    EXPECT_EQ(player.text("pill/tf_count"), "2/10");
}

TEST(GuessAndFind, ThreeHintsCostSixtyAndTheClockEndsTheRound) {
    Player player{Game::GuessAndFind};
    const std::string word = askedWord(player);
    EXPECT_EQ(withoutBlanks(player.text("tf_word")), std::string(word.size(), '-'));
    // The hints cost 15, 20 and 25; the fourth tap changes neither the score nor the word and
    // makes no sound.
    for (const char* left : {"985", "965", "940", "940"}) {
        player.tap("mcHint");
        EXPECT_EQ(player.text("tf_score"), left);
    }
    EXPECT_EQ(withoutBlanks(player.text("tf_word")), word.substr(0, 3) + std::string(word.size() - 3, '-'));
    EXPECT_THAT(player.sounds(), AllOf(SizeIs(3), Each(Sound::HintSound)));

    // The 940 points left fall by one a second, so one remains after 939 s.
    player.wait(939s);
    EXPECT_EQ(player.waitForState("over"), 1s);
    EXPECT_EQ(player.score(), 0);
}

TEST(GuessAndFind, RelaxHidesTheScoreAndNeverRunsOut) {
    Player player{Game::GuessAndFind, {.relax = true}};
    player.wait(1100s);
    EXPECT_EQ(player.state(), "g46");
    EXPECT_FALSE(player.shows("tf_score"));
}

} // namespace
} // namespace quorbix
