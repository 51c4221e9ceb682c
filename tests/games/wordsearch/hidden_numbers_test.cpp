/*
 * Tests two number searches on a shared board: one lists the digit runs themselves, the other
 * lists sums that a run of digits must add up to. Both read the list and the lines from the
 * screen, drag the matching strokes and then check the end state and the score. Relax mode is
 * checked to show a dash for clock and score.
 */
#include "search_player.hpp"

#include <set>

namespace quorbix {
namespace {

using namespace testing;

TEST(HiddenNumbers, NumbersAreTakenOnReleaseAndThePointsLeftAreTheScore) {
    Player player{Game::HiddenNumbers};
    EXPECT_EQ(player.text("tf_res"), "FIND THE NUMBERS ABOVE");
    const std::vector<std::string> numbers = listedWords(player);
    EXPECT_THAT(numbers, AllOf(SizeIs(16), Each(MatchesRegex("[1-8]{3,5}"))));
    player.wait(21s);

    const Stroke stroke = strokeFor(player, numbers[0]);
    player.down(stroke[0]);
    player.move(stroke[1]);
    // While the finger is down, h already covers the number's entry in the list, but the number is
    // crossed out only after the release.
    EXPECT_TRUE(player.node("h").box.contains(player.node("word0").centre()));
    EXPECT_FALSE(player.shows("CrossLineHidden"));
    player.up(stroke[1]);
    EXPECT_THAT(player.soundEvents(), ElementsAre(SoundEvent{Sound::ComboSound, 3}));
    EXPECT_EQ(player.node("kept/line").look, "FF6600");

    findWords(player, {numbers.begin() + 1, numbers.end()});
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 340);
}

TEST(HiddenNumbers, RelaxHasNoClock) {
    Player player{Game::HiddenNumbers, {.relax = true}};
    player.wait(10s);
    EXPECT_EQ(player.text("tf_limit"), "-");
    findWords(player, listedWords(player));
    EXPECT_EQ(player.text("tf_score"), "-");
    EXPECT_EQ(player.sounds().back(), Sound::SuccessSound);
}

TEST(AddingGrid, AnyRunOfTwoOrMoreCountsAlsoAfterTheClockHasRunOut) {
    Player player{Game::AddingGrid};
    const std::vector<std::string> listed = listedWords(player);
    std::set<std::string> sums{listed.begin(), listed.end()};
    // The set drops repeats, so 16 here means sixteen different sums.
    EXPECT_EQ(sums.size(), 16U);
    player.wait(349s);
    EXPECT_EQ(player.text("tf_limit"), "+1");
    player.wait(5s);

    for (const auto& [cell, node] : shownCells(player)) {
        // Each stroke ends on the cell where it began, so it covers one cell only and must not
        // count, even if its digit is a listed sum. Cell c0_0 needs another turning point than
        // itself.
        player.drag({node.centre(), player.node(cell == Cell{} ? "c1_0" : "c0_0").centre(), node.centre()});
    }
    EXPECT_FALSE(player.shows("kept/line"));

    for (const auto& [digits, stroke] : shownLines(player)) {
        int sum = 0;
        for (const char digit : digits) sum += digit - '0';
        // Erasing the sum lets only its first line be dragged: "38" gives 11, and later lines that
        // make 11 are passed over.
        if (sums.erase(std::to_string(sum)) > 0) player.drag(stroke);
    }
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 0);
}

} // namespace
} // namespace quorbix
