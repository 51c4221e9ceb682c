// The menu's own panels, the settings, and the back key among them.
#include "shell/app_shell.hpp"
#include "stage/stage.hpp"
#include "support/player.hpp"
#include "ui/flourishes.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// For entries that are reached through the privacy page and not from the menu itself.
void openPage(Player& player, std::string_view entry) {
    player.tap("btnPrivacy");
    player.tap(entry);
}

TEST(BackKey, ClosesEachPanelOfTheMenuBeforeItEndsTheApp) {
    // Each entry holds the taps that lead to a panel and the name of that panel. Several panels
    // appear twice, since they open from the menu as well as from the privacy page.
    const std::vector<std::pair<std::vector<std::string>, std::string>> panels{
        {{"btnCategories"}, "categories"},
        {{"btnChall"}, "mcChallenge"},
        {{"btnStats"}, "news"},
        {{"btnImage"}, "mcScreens"},
        {{"btnFav"}, "mcSlots"},
        {{"btnPrivacy"}, "mcPrivacy"},
        {{"btnPrivacy", "btnSettings"}, "settings"},
        {{"btnPrivacy", "btnAbout"}, "about"},
        {{"btnPrivacy", "btnNews"}, "notes"},
        {{"btnPrivacy", "btnChal"}, "mcChallenge"},
        {{"btnPrivacy", "btnStats"}, "news"},
        {{"btnPrivacy", "btnImage"}, "mcScreens"},
        {{"btnPrivacy", "btnRes100"}, "leaderboard"},
    };
    // The filled slot is needed for btnFav, which the menu leaves out while there are no
    // favourites.
    Player player{{.stores = {{"slotss", {{"s1", 79}}}}}};
    for (const auto& [taps, panel] : panels) {
        SCOPED_TRACE(panel);
        for (const std::string& button : taps) player.tap(button);
        player.wait(200ms);
        player.key(Key::Menu);
        player.key(Key::Search);
        EXPECT_TRUE(player.shows(panel));
        EXPECT_THAT(player.cutTexts(), IsEmpty());
        player.key(Key::Back);
        // One press also takes away the privacy page below, so a panel opened from there leads
        // straight back to the menu.
        EXPECT_FALSE(player.shows(panel) || player.shows("mcPrivacy"));
        // Stops here on failure, because the taps of the next entry start from the menu.
        ASSERT_EQ(player.state(), "menu");
    }
    // With no panel left to close, the same key ends the app.
    player.key(Key::Back);
    EXPECT_EQ(player.state(), "exited");
}

TEST(BackKey, TakesStackedPanelsFromTheTop) {
    // Has the welcome page lie over the screenshot browser right from the start, so that panels
    // are stacked before anything is tapped.
    Player player{{.stores = {{"quorbixes", {{"setHow", 1}, {"setScreen", 1}}}}, .keepsWelcome = true}};
    player.key(Key::Back);
    EXPECT_FALSE(player.shows("mcUpdate"));
    player.tap("btnRes");
    player.key(Key::Back);
    EXPECT_FALSE(player.shows("leaderboard"));
    // The leaderboard went on top of the browser and is taken away alone.
    EXPECT_TRUE(player.shows("mcScreens"));
}

TEST(BackKey, NeverLeavesTheIntroOrAGameAndTheMenuAndSearchKeysChangeNothing) {
    constexpr std::array allKeys{Key::Back, Key::Menu, Key::Search};
    // After 100 ms this app is still in the intro, where none of the three keys may change the
    // state.
    HeadlessApp app{testLibrary(), {}};
    app.wait(100ms);
    for (const Key key : allKeys) app.key(key);
    EXPECT_EQ(app.state(), "intro");

    for (const Game game : {Game::WordMaster, Game::EasterQuiz, Game::SixteenSizes}) {
        Player player{game};
        player.wait(3s);
        for (const Key key : allKeys) player.key(key);
        EXPECT_EQ(player.state(), numbered("g", numberOf(game)));
    }

    // On the game-over screen and the how-to page only the menu and search keys are tried, since
    // the back key has work to do there.
    Player player{Game::WordMaster};
    player.tap("btnExit");
    player.key(Key::Menu);
    player.key(Key::Search);
    EXPECT_EQ(player.state(), "over");
    player.openHowTo(Game::WordMaster);
    player.key(Key::Menu);
    player.key(Key::Search);
    EXPECT_EQ(player.state(), "howto");
}

TEST(Settings, EachTakesEffectAndSurvivesARestart) {
    Player player;
    openPage(player, "btnSettings");
    player.tap("s3");
    // Choosing a sound plays it once as a sample, and nothing else is heard.
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::ComboSound));
    // Flips five switches in one go. Their effects are checked one after another below, most of
    // them after the restart.
    for (const char* toggle : {"btnPoints", "btnHow", "btnChal", "btnScreen", "btnScoring"}) player.tap(toggle);
    EXPECT_FALSE(player.shows("btnChall"));

    player.killAndRestart();
    EXPECT_FALSE(player.shows("btnChall"));
    // The browser now opens by itself, and it has to be closed before a menu entry can be tapped.
    ASSERT_TRUE(player.shows("mcScreens"));
    player.key(Key::Back);
    player.tap("btn5");
    // The tap starts the game at once, without the how-to page in between.
    ASSERT_EQ(player.state(), "g5");
    player.tap("btnExit");
    EXPECT_FALSE(player.shows("leaderboard"));
    EXPECT_THAT(player.sounds(), Contains(Sound::ComboSound));
    player.tap("btnRes100");
    // The lists now open with another period than before, which shows at the end of the last
    // request.
    EXPECT_THAT(player.requests().back().url, testing::EndsWith("&datum=1"));
}

TEST(Lifecycle, SoundComesBackWithFocusOnlyIfItWasOnAndNoAdvertIsEverShown) {
    Player player{{.settings = {.advertKey = "0a1b2c3d"}}};
    // Plays a sample from the settings and gives the volume of the last sound event, or -1 if
    // there was none. Events from the taps before it are read and dropped first.
    const auto heardSample = [&player] {
        player.tap("btnPrivacy");
        player.tap("btnSettings");
        player.soundEvents();
        player.tap("s1");
        player.key(Key::Back);
        const std::vector<SoundEvent> heard = player.soundEvents();
        return heard.empty() ? -1 : heard.back().volume;
    };
    player.focus(false);
    // Without focus the sample is still played, but at volume 0. When muted there is no event at
    // all, hence -1 below.
    EXPECT_EQ(heardSample(), 0);
    player.focus(true);
    EXPECT_EQ(heardSample(), 1);

    player.tap("btnMute");
    player.focus(false);
    player.focus(true);
    // Getting the focus back must not undo the mute.
    EXPECT_EQ(heardSample(), -1);
    player.tap("btnMute");
    EXPECT_EQ(heardSample(), 1);

    // Two full rounds give an advert every chance to appear, yet the events hold only its start
    // and its loading.
    for (int round = 0; round < 2; ++round) {
        player.open(Game::WordMaster);
        player.wait(10s);
        player.tap("btnExit");
        player.key(Key::Back);
    }
    EXPECT_THAT(player.events<AdvertEvent>(),
                ElementsAre(testing::Field(&AdvertEvent::call, "start"), testing::Field(&AdvertEvent::call, "load")));
}

TEST(Lifecycle, TheAdvertCountdownLosesASecondEachSecondUntilItStaysAtZero) {
    Player player;
    // The wait below would be negative if the player had already passed this moment.
    ASSERT_LT(player.now(), 3500ms);
    // Stops halfway between two steps. The count is 5 at 3.5 s and drops at each whole second: 4
    // at 4 s, 1 at 7 s and 0 at 8 s. So it is still 1 at 7.9 s, and 100 ms later it is 0.
    player.wait(3500ms - player.now());
    EXPECT_EQ(player.shell().adLimit, 5);
    player.wait(4400ms);
    EXPECT_EQ(player.shell().adLimit, 1);
    player.wait(100ms);
    EXPECT_EQ(player.shell().adLimit, 0);
    player.open(Game::WordMaster);
    player.wait(30s);
    EXPECT_EQ(player.shell().adLimit, 0);
}

TEST(Notes, CanBeReadAndComeRoundAgain) {
    Player player;
    openPage(player, "btnNews");
    const std::string first = player.text("tf_note");
    // With three notes, the first two taps must show something other than the first note and the
    // third tap must bring it back. No other note may therefore have the same text as the first.
    for (std::size_t left = testLibrary().table("shell/notes").size(); left > 0; --left) {
        // Long notes are set smaller to fit, but not below a readable size.
        EXPECT_GE(player.node("tf_note").textSize, 16);
        player.tap("btnNext");
        EXPECT_EQ(player.text("tf_note") == first, left == 1);
    }
}

TEST(ScreenshotBrowser, PagesFollowTheNumbersAndWrap) {
    Player player;
    EXPECT_TRUE(player.shows("btnBrowser"));
    player.tap("btnImage");
    EXPECT_FALSE(player.shows("btnBrowser"));
    // A page's number is not always the number of its game: page 26 shows game 28, and page 27
    // shows game 37.
    const std::map<int, std::string> games{{1, "g1"},   {26, "g28"}, {27, "g37"},  {28, "g31"},
                                           {29, "g34"}, {50, "g58"}, {100, "g117"}};
    // The first tap goes back from page 1 and wraps to page 100, so the loop variable names the
    // page reached by each tap.
    for (int page = 100; page >= 1; --page) {
        player.tap("btnPrev");
        EXPECT_EQ(player.shows("btnRes"), page != 25 && page != 26 && page != 28) << page;
        if (games.contains(page)) {
            EXPECT_EQ(player.node("screens").look, games.at(page));
        }
    }
}

TEST(ScreenshotBrowser, ComesBackAfterAGameUnlessItWasClosing) {
    Player player;
    player.tap("btnImage");
    // Four taps lead from page 1 to page 5.
    for (int page = 1; page < 5; ++page) player.tap("btnNext");
    player.tap("screens");
    EXPECT_EQ(player.state(), "howto");
    player.key(Key::Back);
    // Leaving the how-to page brings the browser back on the page it was left at.
    EXPECT_EQ(player.text("mcTitles"), "WORD MASTER");

    player.tap("btnExit");
    // The browser takes a moment to close, and its play button still works during that time. A
    // game started then must not bring the browser back, and the next opening begins at the first
    // page.
    player.wait(75ms);
    player.tap("btnPlayScreen");
    player.wait(25ms);
    player.key(Key::Back);
    EXPECT_FALSE(player.shows("mcScreens"));
    player.tap("btnImage");
    EXPECT_EQ(player.text("mcTitles"), "VIZU VIROR");
}

TEST(Categories, HoldEveryMenuEntryAndLeadToItsHowTo) {
    Player player;
    player.tap("btnCategories");
    std::set<std::string> found;
    int tab = 0;
    // The sizes of the seven tabs in order, which must match both the number in the tab's label
    // and the thumbnails shown.
    for (const std::size_t size : {34, 14, 27, 11, 11, 10, 10}) {
        player.tap(numbered("c", ++tab));
        EXPECT_THAT(player.text(numbered("c", tab)), testing::EndsWith(fmt::format(" ({})", size)));
        // The thumbnails follow 75 ms after the tap on the tab.
        EXPECT_EQ(player.waitFor("thumb"), 75ms);
        EXPECT_EQ(player.nodes("thumb").size(), size);
        EXPECT_THAT(player.cutTexts(), IsEmpty());
        // Collects the looks over all tabs. A game may stand under more than one of them, and the
        // set keeps it once.
        for (const NodeView& thumb : player.nodes("thumb")) found.insert(thumb.look);
    }
    for (const MenuEntry& entry : menuEntries())
        EXPECT_THAT(found, Contains(numbered("g", numberOf(entry.firstMode().game))));

    player.tap("c1");
    // The second tab is chosen before the thumbnails of the first are due. Only those of the
    // second may appear, so b1 belongs to it.
    player.tap("c2");
    player.wait(100ms);
    player.tap("b1");
    EXPECT_EQ(player.text("header/title"), "THE HEARTS");
}

TEST(Rating, IsAskedForAfterTheFourthRoundOfARunUntilItIsGiven) {
    Player player{{.stores = {{"quorbixes", {{"autoSubmit", 2}}}}, .settings = {.storeId = "org.example.quorbix"}}};
    // Plays the given number of rounds on top of those already played, then tells whether the
    // question is up.
    const auto isAskedAfter = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            player.open(Game::WordMaster);
            player.tap("btnExit");
        }
        return player.shows("dialog");
    };
    EXPECT_FALSE(isAskedAfter(3));
    ASSERT_TRUE(isAskedAfter(1));
    player.tap("btnLater");
    // Putting it off holds for the rest of this run. After the restart the count begins again and
    // needs four more rounds.
    EXPECT_FALSE(isAskedAfter(1));

    player.restart();
    ASSERT_TRUE(isAskedAfter(4));
    player.tap("btnRate");
    EXPECT_EQ(player.events<LinkEvent>().at(0).url, "market://details?id=org.example.quorbix");
    player.key(Key::Back);
    EXPECT_EQ(player.state(), "menu");

    // Once the rating page has been opened, this is remembered: the button is gone from the about
    // page, and four more rounds bring no question.
    player.killAndRestart();
    openPage(player, "btnAbout");
    EXPECT_FALSE(player.shows("btnRate"));
    EXPECT_FALSE(isAskedAfter(4));
}

TEST(Sharing, TheAppAndAScoreAreSharedInTheirOwnWordsAndNameTheStorePageIfThereIsOne) {
    // An empty store page stands for an app without one, and its texts then end before the part
    // about the download.
    struct Case {
        std::string storePage;
        std::array<std::string, 3> texts; // of the menu, the submit page and the game-over screen
    };
    const std::array cases{
        Case{"https://shop.example/q",
             {"Check out this game Quorbix 90+ in 1! Free download: https://shop.example/q",
              "I just scored 0 points in Quorbix! Can you beat my score? Free: https://shop.example/q",
              "I just scored 0 points in Quorbix! Can you beat my score? Free download: https://shop.example/q"}},
        Case{"",
             {"Check out this game Quorbix 90+ in 1!", "I just scored 0 points in Quorbix! Can you beat my score?",
              "I just scored 0 points in Quorbix! Can you beat my score?"}},
    };
    for (const auto& [storePage, texts] : cases) {
        Player player{{.settings = {.storePage = storePage}}};
        player.tap("btnShare");
        player.open(Game::WordMaster);
        player.tap("btnExit");
        // The path picks the button on the submit page. After the back key has closed that page,
        // the plain name finds the one on the game-over screen.
        player.tap("submit/sheet/btnShare");
        player.key(Key::Back);
        player.tap("btnShare");

        const std::vector<ShareEvent> shared = player.events<ShareEvent>();
        ASSERT_EQ(shared.size(), 3U);
        // The shares come in the order of the taps: menu, submit page, game-over screen. Only the
        // first has the title without a score.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(shared[i].title,
                      i == 0 ? "Check out this game Quorbix 90+ in 1!" : "Will you beat my score in Quorbix?");
            EXPECT_EQ(shared[i].text, texts[i]) << storePage;
        }
    }
}

TEST(Flourishes, ReadyIntroAdvancesOnceAndAnEffectHoldsWhileNotAllowed) {
    Player player;
    int advances = 0;
    player.stage().handle([&] {
        Node& holder = player.shell().overlay();
        playReadyIntro(holder, [&] { ++advances; });
        // This effect is never allowed to go on, so it waits for good, while the same effect
        // without a condition is gone by the end.
        holder.add<OneShotEffect>(Rect{0, 0, 40, 40}, "✨", [] { return false; }).play();
        holder.add<OneShotEffect>(Rect{0, 0, 40, 40}, "✨").play();
        holder.add<PraiseBanner>(stageBox.centre(), testLibrary()).play();
    });
    EXPECT_THAT(testLibrary().column("shell/praise"), Contains(player.text("tf_text")));
    // The callback comes exactly one second in. The three seconds after it show that it does not
    // come again.
    EXPECT_EQ(player.waitUntil([&] { return advances > 0; }), 1s);
    player.wait(3s);
    EXPECT_EQ(advances, 1);
    EXPECT_EQ(player.nodes("effect").size(), 1U);
}

} // namespace
} // namespace quorbix
