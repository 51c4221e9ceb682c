// What the shell does for every game alike.
#include "app/game_numbers.hpp"
#include "hosts/headless/random_player.hpp"
#include "shell/app_shell.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

// Takes every game through its how-to page, a round and the way out, one test case for each
// number. The helpers hide where pages and buttons differ, so the test body can be the same for
// all.
class EveryGame : public testing::TestWithParam<int> {
protected:
    bool shows(std::string_view name) const { return !nodesNamed(app.stage(), name).empty(); }
    bool isAmong(std::initializer_list<int> numbers) const { return std::ranges::count(numbers, GetParam()) > 0; }

    /// The page of 26 and of 27 is that of 25: their own numbers open other groups.
    void openOwnHowTo() {
        // Looks for the first menu entry with this game among its modes; the page opened is that
        // of the entry's first mode. The result is used unchecked, so each game has to be in the
        // menu.
        const auto offersGame = [this](const MenuEntry& entry) {
            return std::ranges::count(entry.modes, game, &GameEntry::game) > 0;
        };
        app.openHowTo(std::ranges::find_if(menuEntries(), offersGame)->firstMode().game);
    }

    void start() {
        const std::string number = std::to_string(GetParam());
        // Tried in this order, for game 25: btnStart, btn25, b25.
        const std::string button = shows("btnStart")       ? "btnStart"
                                   : shows("btn" + number) ? "btn" + number
                                                           : "b" + number;
        app.tap(app.node(button).centre());
    }

    const Game game = *gameByNumber(GetParam());
    const std::string playing = fmt::format("g{}", GetParam());
    HeadlessApp app{testLibrary(), {}};
    // Refers into app, so it has to be declared after it.
    const MainStore& records = app.shell().mainStore;
};

TEST_P(EveryGame, StartsFromItsHowToAndIsRecordedOnceWhenLeftInMidRound) {
    openOwnHowTo();
    // These lists are checked both ways: a game that gains or loses such a button has to be added
    // or taken out.
    EXPECT_EQ(shows("btnMulti"), !isAmong({2, 8, 39, 42, 58, 60, 67, 78, 81, 84, 93, 94, 95, 106, 107, 109}));
    EXPECT_EQ(shows("mcLang"), isAmong({2, 8, 39}));
    EXPECT_EQ(shows(fmt::format("p{}", GetParam())), isAmong({25, 26, 27, 28, 29, 30, 31, 32, 33, 55, 56, 57}));
    start();
    ASSERT_EQ(app.state(), playing);

    // A single back key must not end the round.
    app.key(Key::Back);
    ASSERT_EQ(app.state(), playing);
    app.wait(4s);
    RandomPlayer player{app, 1};
    // The limit turns a round that cannot be left into a failure below instead of an endless loop.
    for (int tries = 0; tries < 300 && app.state() == playing; ++tries) player.seekExit();
    ASSERT_THAT(app.state(), testing::AnyOf("over", "menu"));
    if (app.state() == "over") {
        const Score points = app.shell().score;
        // Exactly a 0 and then the score; recording the round twice would add a third entry.
        EXPECT_THAT(records.history(game), testing::ElementsAre(0, points));
        EXPECT_EQ(records.best(game), points);
        EXPECT_EQ(records.total(), points);
    }

    // Nothing of the round lives on.
    app.openMenu();
    // Compared after 200 seconds, so a timer left over from the round would show up as a changed
    // store.
    const StoreData kept = app.store("quorbixes");
    app.wait(200s);
    EXPECT_EQ(app.state(), "menu");
    EXPECT_EQ(app.store("quorbixes"), kept);
    EXPECT_LE(records.history(game).size(), 2U);
    for (const Sound sound : allSounds) EXPECT_FALSE(app.isLooping(sound)) << sound;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryGame, testing::ValuesIn(gameNumbers()), caseName);

} // namespace
} // namespace quorbix
