/*
 * Plays TrueOrFalse and FindFormula through one table of variants, which holds for each game its
 * way to answer and its expected figures. The tests wait out the countdown and then alternate an
 * answer with the 400 ms until the next task. Presses between tasks count for nothing, so this
 * rhythm is what makes the totals exact.
 */
#include "reckoning.hpp"

namespace quorbix {
namespace {

constexpr Millis betweenTasks = 400ms;

void judgeFormula(Player& player, bool rightly) {
    // A false formula that is to be misjudged gives (false == false), so btnCorrect is tapped.
    const bool isTrue = valueOf(player.node("tf_vzorec")) == valueOf(player.node("tf_res"));
    player.tap(isTrue == rightly ? "btnCorrect" : "btnFalse");
}

/// The lowest card that will do, which need not be the one that the result came from.
void pickCard(Player& player, bool rightly) {
    const int result = valueOf(player.node("tf_vzorec"));
    player.tap(firstThat({player.node("mc3"), player.node("mc2"), player.node("mc1")},
                         [&](const NodeView& card) { return (valueOf(card) == result) == rightly; }));
}

struct Variant {
    Game game;
    Millis countdown;
    void (*answer)(Player&, bool rightly);
    int rightPoints;
    // The third miss costs 5 points in FindFormula but nothing in TrueOrFalse, hence 45 - 15 = 30
    // against 30 - 10 = 20.
    int afterThreeRightAndThreeWrong;
    // Counts the ticks after the countdown. The three of the countdown are read off before, or
    // FindFormula could not expect 0.
    int ticksAtTheEnd;
    std::string clockAtNine;
};

const std::array variants{Variant{Game::TrueOrFalse, 1850ms, judgeFormula, 10, 30 - 2 * 5, 6, "09"},
                          Variant{Game::FindFormula, 2000ms, pickCard, 15, 45 - 3 * 5, 0, "00:09"}};

TEST(FormulaRounds, FaultlessPlayLastsFiftyNineSeconds) {
    for (const Variant& variant : variants) {
        Player player{variant.game};
        player.wait(variant.countdown);
        EXPECT_EQ(player.sounds(), std::vector(3, Sound::Tick));
        // 125 tasks of 400 ms take 50 of the 59 seconds and leave the 9 that are checked below.
        for (int task = 0; task < 125; ++task) {
            variant.answer(player, true);
            player.wait(betweenTasks);
        }
        EXPECT_EQ(player.text("tf_counter"), variant.clockAtNine);
        EXPECT_THAT(player.cutTexts(), testing::IsEmpty());
        expectEndAfter(player, 9s, 125 * variant.rightPoints);
        EXPECT_EQ(std::ranges::count(player.sounds(), Sound::Tick), variant.ticksAtTheEnd);
    }
}

TEST(FormulaRounds, ThirdMissEndsTheGameAndCostsPointsInFindFormulaOnly) {
    for (const Variant& variant : variants) {
        Player player{variant.game};
        player.wait(variant.countdown);
        for (const bool rightly : {true, true, true, false, false}) {
            variant.answer(player, rightly);
            player.wait(betweenTasks);
        }
        EXPECT_TRUE(player.shows("h1") && !player.shows("h2"));
        variant.answer(player, false);
        EXPECT_EQ(player.state(), "over");
        EXPECT_EQ(player.score(), variant.afterThreeRightAndThreeWrong);
    }
}

TEST(FormulaRounds, PressesCountOnlyWhileATaskStands) {
    Player player{Game::TrueOrFalse};
    player.tap("btnFalse");
    player.wait(1850ms);
    judgeFormula(player, true);
    // The presses come 0, 200 and 399 ms after the answer, all short of 400. Score and lives both
    // stand still, so none was taken as right or as wrong.
    for (const Millis step : {0ms, 200ms, 199ms}) {
        player.wait(step);
        judgeFormula(player, true);
    }
    EXPECT_EQ(player.text("tf_c"), "10");
    EXPECT_TRUE(player.shows("h3"));
}

TEST(FormulaRounds, OperandsGrowWithTheRightAnswers) {
    Player player{Game::FindFormula};
    player.wait(2s);
    for (int right = 0; right < 60; ++right) {
        for (const NodeView& text : player.nodes("tf_res")) {
            const Reckoning formula{text.text};
            EXPECT_GT(formula.second, right / 3);
            EXPECT_GE(formula.first, formula.second);
            // Integer division raises the lower bound at every third right answer. After 59 of
            // them the second operand is at least 20 and the first at most 19 + 10 + 29 = 58.
            EXPECT_LE(formula.first, right / 3 + 10 + right / 2);
        }
        pickCard(player, true);
        player.wait(betweenTasks);
    }
}

} // namespace
} // namespace quorbix
