#include "content/library.hpp"
#include "search_player.hpp"
#include "ui/text.hpp"

namespace quorbix {
namespace {

using namespace testing;

std::string askedWord(const Player& player) {
    const std::string clue = player.text("tf_def");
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
        if (number == 10) break;
        player.drag(stroke);
        player.tap("mcHint");
        player.wait(500ms);
    }
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 1000 + 10 * 25 - 4);
}

TEST(GuessAndFind, ThreeHintsCostSixtyAndTheClockEndsTheRound) {
    Player player{Game::GuessAndFind};
    const std::string word = askedWord(player);
    EXPECT_EQ(withoutBlanks(player.text("tf_word")), std::string(word.size(), '-'));
    for (const char* left : {"985", "965", "940", "940"}) {
        player.tap("mcHint");
        EXPECT_EQ(player.text("tf_score"), left);
    }
    EXPECT_EQ(withoutBlanks(player.text("tf_word")), word.substr(0, 3) + std::string(word.size() - 3, '-'));
    EXPECT_THAT(player.sounds(), AllOf(SizeIs(3), Each(Sound::HintSound)));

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
