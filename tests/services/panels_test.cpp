// Favourites, the history chart and the language picker.
#include "hosts/common/cairo_typesetter.hpp"
#include "services/history_chart.hpp"
#include "services/language.hpp"
#include "stage/stage.hpp"
#include "support/rack_player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::ElementsAre;

// Keeps the submit page from covering the game-over screen, whose buttons these tests tap straight
// after a round.
const PlayerOptions noSubmitPage{.stores = {{"quorbixes", {{"autoSubmit", 2}}}}};

TEST(Favourites, OneTapSavesAndTheNextStartsAlsoFromTheMenu) {
    Player player{noSubmitPage};
    // The menu has no favourites button while every slot is empty.
    EXPECT_FALSE(player.shows("btnFav"));
    player.open(Game::WordMaster);
    player.tap("btnExit");
    player.tap("btnAdd");
    player.tap("s2");
    // One tap on btnAdd is good for one slot: s2 has taken the game, so this tap leaves s3 empty.
    player.tap("s3");
    EXPECT_THAT(textsOf(player.nodes("tf")),
                ElementsAre("EMPTY SLOT", "WORD MASTER", "EMPTY SLOT", "EMPTY SLOT", "EMPTY SLOT"));
    player.tap("s2");
    EXPECT_EQ(player.state(), "g5");

    player.killAndRestart();
    player.tap("btnFav");
    player.tap("s2");
    EXPECT_EQ(player.state(), "g5");
}

TEST(Favourites, ModesHaveTheirOwnTitlesAndAnUnknownGameDoesNotStart) {
    Player player{{.stores = {{"slotss", {{"s1", 32}, {"s2", 100}}}}}};
    player.tap("btnFav");
    EXPECT_EQ(player.text("s1/tf"), "THE HEARTS 1");
    // Nothing starts, so the title of the slot can still be read after the tap.
    player.tap("s2");
    EXPECT_EQ(player.text("s2/tf"), "WORD SEARCH");
}

TEST(History, PointsSpanTheChart) {
    EXPECT_THAT(chartPoints({0}), ElementsAre(Point{0, 220}));
    // The chart is 390 wide and 220 high, with y growing downwards and the best score at the top.
    // The middle score lands at x = 390 / 2 = 195 and y = 220 * (1 - 50 / 100) = 110.
    EXPECT_THAT(chartPoints({0, 50, 100}), ElementsAre(Point{0, 220}, Point{195, 110}, Point{390, 0}));
    // With a best score of 0 there is nothing to scale by, and the points stay on the bottom line.
    EXPECT_THAT(chartPoints({0, 0, 0}), ElementsAre(Point{0, 220}, Point{195, 220}, Point{390, 220}));
}

TEST(History, ALongHistoryIsDrawnWithFewerMarksThatLookTheSame) {
    // At 130 points the chart is still drawn in full, one marker for each point.
    const std::vector<Point> few = chartPoints(std::vector<Score>(130, 7));
    const ChartMarks fewMarks = chartMarks(few, 5);
    EXPECT_EQ(fewMarks.line, few);
    EXPECT_EQ(fewMarks.markers.size(), few.size());
    // Equal scores all lie at the top, so the first point is (0, 0) and its marker of size 5
    // reaches 2.5 to each side.
    EXPECT_EQ(fewMarks.markers.front(), (Rect{-2.5, -2.5, 5, 5}));

    // Scores of 0 to 999, and one of 2000; a gap between 100 and 800 in the middle of the chart.
    std::vector<Score> scores(100'001);
    for (std::size_t round = 0; round < scores.size(); ++round) {
        // 7919 shares no factor with 1000, so each run of 1000 rounds goes through every score
        // from 0 to 999 once, in a scattered order.
        const auto score = static_cast<Score>(round * 7919 % 1000);
        scores[round] = round > 40'000 && round < 60'000 && score > 100 && score < 800 ? 100 : score;
    }
    // A single peak that thinning must not lose. It also sets the scale, so the other scores fill
    // only the lower half of the chart.
    scores[50'000] = 2000;
    const std::vector<Point> all = chartPoints(scores);
    const ChartMarks marks = chartMarks(all, 5);
    // The line is 3 wide, so 390 / 3 gives 130 widths, and the point at x = 390 falls into one
    // more. Four points for each are the most allowed, 524 in all.
    EXPECT_LE(marks.line.size(), 4U * 131);
    EXPECT_EQ(marks.line.front(), all.front());
    EXPECT_EQ(marks.line.back(), all.back());
    EXPECT_THAT(marks.line, testing::Contains(all[50'000]));
    EXPECT_TRUE(std::ranges::is_sorted(marks.line, {}, &Point::x));

    // Within each width of the line, the line spans the same heights.
    using Span = std::pair<double, double>;
    const auto spans = [](const std::vector<Point>& points) {
        std::map<double, Span> byWidth;
        for (const Point point : points) {
            // A first point opens its width with equal lowest and highest values, which the next
            // statement then widens.
            const auto [place, isNew] = byWidth.try_emplace(std::floor(point.x / 3), point.y, point.y);
            place->second = {std::min(place->second.first, point.y), std::max(place->second.second, point.y)};
        }
        return byWidth;
    };
    EXPECT_EQ(spans(marks.line), spans(all));

    // The markers cover every point, and leave the gap open.
    EXPECT_LE(marks.markers.size(), 3U * 131);
    EXPECT_TRUE(std::ranges::all_of(all, [&](Point point) {
        // A marker reaches 2.5 from its centre, so an inset of 2.4 leaves 0.1. A point at the mere
        // edge of a marker does not count as covered.
        return std::ranges::any_of(marks.markers, [&](Rect marker) { return marker.inset(2.4).contains(point); });
    }));
    // A score of 400 on a scale of 2000 lies at y = 176, between the heights of 100 (209) and 800
    // (132).
    const Point inTheGap{195, 220 * (1 - 400.0 / 2000)};
    EXPECT_TRUE(std::ranges::none_of(marks.markers, [&](Rect marker) { return marker.contains(inTheGap); }));
}

TEST(History, ShowsTheRoundsPlayedButNotInRelax) {
    Player player{Game::WordMaster, noSubmitPage};
    const Score best = scoreAWord(player);
    player.tap("btnExit");
    player.tap("btnAgain");
    player.tap("btnExit");
    player.tap("btnProgress");
    // Two rounds give three points, because a history starts with a 0 of its own.
    EXPECT_EQ(player.nodes("mcPoint").size(), 3U);
    EXPECT_EQ(player.text("tf_best"), std::to_string(best));
    EXPECT_EQ(player.text("tf_played"), "2x");
    player.key(Key::Back);
    EXPECT_EQ(player.state(), "over");

    // The chart also opens from a how-to page, where each mode has its own button and an unplayed
    // mode counts 0 rounds.
    for (const auto& [group, mode, title] :
         {std::tuple{Game::Synonyms1, "p26", "SYNONYMS 2"}, std::tuple{Game::TheHearts1, "p31", "THE HEARTS 1"}}) {
        player.openHowTo(group);
        player.tap(mode);
        EXPECT_EQ(player.text("mcProgress/sheet/heading/title"), title);
        EXPECT_EQ(player.text("tf_played"), "0x");
    }

    Player relaxed{Game::WordMaster, {.relax = true}};
    relaxed.tap("btnExit");
    relaxed.tap("btnProgress");
    EXPECT_FALSE(relaxed.shows("mcProgress"));
}

TEST(Language, OneChoiceServesAllThreeGamesAndTheSettings) {
    Player player;
    // Calls the shell from within the stage's handling, as a tap would reach it.
    const auto openHowTo = [&](Game game) { player.stage().handle([&] { player.shell().startGame(game); }); };
    openHowTo(Game::WordFill);
    player.tap("mcLang");
    // Leaving the picker with the back key keeps the language as it was.
    player.key(Key::Back);
    EXPECT_EQ(player.node("mcLang").look, "en");
    player.tap("mcLang");
    player.tap("btn5");
    EXPECT_FALSE(player.shows("picker"));
    EXPECT_EQ(player.node("mcLang").look, "it");

    player.killAndRestart();
    player.tap("btnPrivacy");
    player.tap("btnSettings");
    EXPECT_EQ(player.node("languages/btn5").look, "chosen");
    // The choice works both ways: what was picked in a game is marked in the settings, and what is
    // picked here shows in another game.
    player.tap("languages/btn22");
    openHowTo(Game::OneByOne);
    EXPECT_EQ(player.node("mcLang").look, "uk");
}

TEST(Language, EachHasAnAlphabetAndCanBeDrawn) {
    // Both tables must list the same languages in the same order, since whole columns are
    // compared.
    EXPECT_EQ(testLibrary().column("shell/languages"), testLibrary().column("wordsearch/alphabets"));
    CairoTypesetter fonts{testLibrary().folder() / "fonts"};
    for (const Row& row : testLibrary().table("shell/languages")) {
        // The third column is optional, and the emoji font is asked only when a row has one.
        EXPECT_TRUE(fonts.canSet(row.at(1)) && (row.size() == 2 || fonts.hasEmoji(row[2]))) << row[0];
    }
}

} // namespace
} // namespace quorbix
