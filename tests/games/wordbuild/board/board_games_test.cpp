/*
 * Plays the board games with a player who finds words on the board and knows what each is worth.
 * BoardPlayer::play returns that value, and the tests add the values up and compare the sum with
 * the score. Most of the rest is about time: count-ins, clocks, rows that arrive by themselves,
 * and rounds that are saved and resumed. Saved rounds are either written into the store by hand or
 * made by playing, so both the reading of a save and the full way round are covered.
 */
#include "board_player.hpp"
#include "shell/app_shell.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using std::to_string;
using testing::ElementsAre;

// The first word is tried during the count-in and must bring nothing: the final score is three
// times the value of the second word alone.
TEST(VizuViror, CountsInAndThenRunsTwoMinutes) {
    BoardPlayer player{Game::VizuViror};
    player.play(player.findWord());
    player.wait(1475ms);
    EXPECT_THAT(player.sounds(),
                ElementsAre(Sound::LevelSound, Sound::LevelSound, Sound::LevelSound, Sound::BonusSound));
    const int value = player.play(player.findWord(6, 6));
    // The word of six letters has lengthened the round, which then lasts exactly the 122 s on
    // show.
    EXPECT_EQ(player.text("tf_time"), "02:02");
    player.wait(122s);
    EXPECT_TRUE(player.showsText("TIME'S UP!"));
    player.waitForState("over");
    EXPECT_EQ(player.score(), 3 * value);
}

TEST(VizuViror, QuickWordsRaiseTheMultiplierUntilTheBarEmpties) {
    for (const bool relax : {false, true}) {
        BoardPlayer player{Game::VizuViror, {.relax = relax}};
        player.wait(boardIntroTime);
        int total = 0;
        // A pause of 4975 ms still finds the bar alight, while 5 s empty it and bring the
        // multiplier back to 1. It climbs by one a word and stays at 4.
        for (const auto& [pause, multiplier] :
             {std::pair{0ms, 1}, {4975ms, 2}, {1s, 3}, {1s, 4}, {1s, 4}, {5s, 1}, {1s, 2}}) {
            player.wait(pause);
            // In relax the pauses make no difference and each word pays three times its value.
            total += player.play(player.findWord()) * 3 * (relax ? 1 : multiplier);
            EXPECT_EQ(player.text("tf_score"), to_string(total));
        }
        EXPECT_EQ(player.shows("tf_time"), !relax);
        player.tap("btnExit");
        EXPECT_EQ(player.score(), total);
    }
}

/// Plays words of `least` letters and of one more by turns, until the round ends.
void playAtPace(BoardPlayer& player, Millis pace, std::size_t least) {
    std::size_t words = 0;
    // The wait comes before the check, so a round that ends during a pause ends the loop before
    // another word is sought.
    for (player.wait(pace); player.shows("tiles") && !player.shows("lvlInfo"); player.wait(pace), ++words) {
        // With least 4 this asks for exactly 4 letters, then exactly 5, and so on.
        const BoardPath path = player.findWord(least + words % 2, least + words % 2);
        // The board may hold no word of the wanted length, and then one of at least the shortest
        // length will do.
        player.play(path.empty() ? player.findWord(least) : path);
    }
}

TEST(VizuViror, SlowPlayerMakesAboutAThousand) {
    BoardPlayer player{Game::VizuViror};
    playAtPace(player, 8s, 3);
    player.waitForState("over");
    // Wide bounds, for the words found and their values differ from board to board.
    EXPECT_THAT(player.score(), testing::AllOf(testing::Gt(800), testing::Lt(1300)));
}

TEST(VizuViror, WordsOfFourAndFiveLettersEveryFourSecondsWinTheTopChallenge) {
    BoardPlayer player{Game::VizuViror};
    player.openMenu();
    const Challenge top = topChallenge(Game::VizuViror);
    player.shell().startChallenge(top);
    playAtPace(player, 4s, 4);
    EXPECT_TRUE(player.shell().challenges.isFinished(top.id));
}

// A saved round is the cells, row after row, and the words already found. Here CAT has been found,
// the score is 70, and the limit is 90 s unless a test sets another.
PlayerOptions savedZivo(const std::string& cells, std::int64_t limit = 90) {
    const StoreValue round{StoreValue::List{cells, "CAT"}};
    return {
        .stores = {{"savedgame11", {{"wordconnect", round}, {"wordconnect_score", 70}, {"wordconnect_limit", limit}}}}};
}

// Seven letters for the top row and 49 for the rest make 56 cells. The small letters d and g are
// double tiles.
const std::string catAndDog = "CATdOgX" + std::string(49, 'E');

TEST(ZivoVidorid, DoubleTilesDoubleAndAWordCountsOnce) {
    BoardPlayer player{Game::ZivoVidorid, savedZivo(catAndDog)};
    player.tap("btn1");
    EXPECT_FALSE(player.shows("blocker"));
    // CAT is still spelt out on the board, but the saved list of found words has it, so it is
    // refused.
    player.play({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(player.text("refusal"), "CAT: ALREADY FOUND");
    player.play({{3, 0}, {4, 0}, {5, 0}});
    // Both d and g double the whole word, so 19 becomes 76 and the total 146.
    EXPECT_EQ(player.text("tf_total"), to_string(70 + 19 * 4));
    // The resumed round has its saved 90 s and no more, and once it is over its score must be gone
    // from the store.
    player.wait(90s);
    player.waitForState("over");
    EXPECT_EQ(player.storedNumber("savedgame11", "wordconnect_score"), 0);
}

TEST(ZivoVidorid, NewGameDropsTheSavedRoundAndCountsIn) {
    BoardPlayer player{Game::ZivoVidorid, savedZivo(catAndDog)};
    // The dialog holds the game: neither the sounds nor the full 03:00 below may show any of these
    // 3 s.
    player.wait(3s);
    player.tap("btn2");
    // Checked before any play, so the saved round is dropped by the choice itself.
    EXPECT_EQ(player.storedNumber("savedgame11", "wordconnect_score"), 0);
    EXPECT_FALSE(player.shows("blocker"));
    player.wait(1825ms);
    EXPECT_THAT(player.sounds(),
                ElementsAre(Sound::LevelSound, Sound::LevelSound, Sound::LevelSound, Sound::ComboSound));
    EXPECT_EQ(player.text("tf_time"), "03:00");

    EXPECT_EQ(player.node("bc").look, "2");
    player.tap("prepinac");
    EXPECT_EQ(player.node("bc").look, "1");
}

TEST(ZivoVidorid, DamagedRoundIsNotOffered) {
    // One thing is broken in each: too few cells, no time left, a board entirely of small letters,
    // and a cell that is no letter.
    for (const PlayerOptions& options : {savedZivo("CAT"), savedZivo(catAndDog, 0), savedZivo(std::string(56, 'e')),
                                         savedZivo("?" + catAndDog.substr(1))}) {
        EXPECT_FALSE(Player(Game::ZivoVidorid, options).shows("saveDialog"));
    }
}

// Goes through the other ways to play with one and the same player, while saved rounds of both
// games lie in the store. None of them may offer, use or erase a saved round, so it must still be
// there when the game is opened alone at the end.
TEST(SavedBoard, OnlyASoloRoundSavesOrResumes) {
    PlayerOptions options = savedZivo(catAndDog);
    options.stores["savedgame11"]["saved7"] = StoreValue{StoreValue::List{std::string(70, 'E'), 0, 15'000}};
    options.stores["savedgame11"]["score7"] = 100;
    // The round for several players takes its names from here.
    options.stores["names"] = {{"customNames", listOf(std::array{"ANN", "BOB"})}};
    for (const auto& [game, scoreKey] :
         {std::pair{Game::ZivoVidorid, "wordconnect_score"}, {Game::Vuzezuz, "score7"}}) {
        SCOPED_TRACE(scoreKey);
        Player player{options};
        // Covers both directions: no offer to resume and no button to save.
        const auto expectNoSaving = [&] { EXPECT_FALSE(player.shows("saveDialog") || player.shows("btnSave")); };
        if (game == Game::ZivoVidorid) {
            player.openHowTo(game);
            player.tap("btnRelax");
            player.tap("btnStart");
            expectNoSaving();
            EXPECT_FALSE(player.shows("tf_time"));
            player.tap("btnExit");
            player.waitForState("over");
        }

        player.openHowTo(game);
        player.tap("btnMulti");
        // The help does not always cover the list of players, so it is closed just when it does.
        if (player.shows("mcPlayers/mcHelp")) player.tap("btnClose");
        player.tap("btnPlay");
        player.tap("btnReady");
        EXPECT_EQ(player.state(), "g" + std::to_string(static_cast<int>(game)));
        expectNoSaving();

        player.openMenu();
        player.shell().startChallenge({1, game, 500, 5});
        player.wait(frameTime);
        expectNoSaving();

        player.open(game);
        EXPECT_TRUE(player.shows("saveDialog")) << "the saved round is still there for a round alone";
        // The untouched scores, 70 and 100, show that the rounds in between wrote nothing over
        // them.
        EXPECT_EQ(player.storedNumber("savedgame11", scoreKey), game == Game::ZivoVidorid ? 70 : 100);
    }
}

TEST(SavedBoard, RoundOutlastsAKill) {
    for (const auto& [game, scoreName] : {std::pair{Game::ZivoVidorid, "tf_total"}, {Game::Vuzezuz, "tf_score"}}) {
        BoardPlayer player{game};
        player.wait(boardIntroTime);
        // The button is closed until a word has been played.
        EXPECT_FALSE(player.node("btnSave").touch) << "nothing to save yet";
        int total = player.play(player.findWord());
        // Lets the clock move on, so that a resumed round cannot pass by starting its time afresh.
        player.wait(20s);
        const std::string board = player.picture();
        const std::string time = player.text("tf_time");
        player.tap("btnSave");
        EXPECT_EQ(player.state(), "menu");

        player.killAndRestart();
        player.open(game);
        // Time spent in front of the dialog must not be taken from the saved clock.
        player.wait(5s);
        player.tap("btn1");
        EXPECT_EQ(player.picture(), board);
        EXPECT_EQ(player.text("tf_time"), time);
        // Plays on after the restart, which shows that the score goes on from the saved sum.
        total += player.play(player.findWord());
        EXPECT_EQ(player.text(scoreName), to_string(total));
    }
}

// The board opens with 28 tiles, four rows of seven, and each period is 300 ms shorter than the
// one before. Six new rows make 70 tiles, and the seventh pushes a column past the top.
TEST(Vuzezuz, RowsComeEverSoonerUntilAColumnPassesTheTop) {
    BoardPlayer player{Game::Vuzezuz};
    std::size_t tiles = 28;
    for (const Millis period : {15'000ms, 14'700ms, 14'400ms, 14'100ms, 13'800ms, 13'500ms, 13'200ms}) {
        // Stops one frame early to show that the row is not there yet; the next frame brings it.
        player.wait(period - frameTime);
        EXPECT_EQ(player.letters().filledCells().size(), tiles);
        EXPECT_FALSE(player.shows("lvlInfo"));
        player.wait(frameTime);
        tiles += 7;
    }
    EXPECT_EQ(player.waitForState("over"), 1200ms);
}

TEST(Vuzezuz, RowComesAtOnceWhenNoWordIsLeft) {
    BoardPlayer player{Game::Vuzezuz};
    // No time is waited for, so rows can come just because words run out. Fifteen words of even
    // two letters need 30 tiles, more than the 28 at the start.
    for (int move = 0; move < 15; ++move) {
        const BoardPath path = player.findLongWord();
        ASSERT_FALSE(path.empty());
        player.play(path);
    }
}

TEST(Vuzezuz, PauseHidesTheLettersAndHoldsTheRow) {
    BoardPlayer player{Game::Vuzezuz};
    player.wait(5s);
    const std::string board = player.picture();
    player.tap("btnPause");
    player.wait(60s);
    EXPECT_FALSE(player.shows("tiles"));
    EXPECT_THAT(textsOf(player.nodesStarting("pause/s")), ElementsAre("P", "A", "U", "S", "E"));
    player.tap("btnPause");
    EXPECT_EQ(player.picture(), board);
    // 5 of the first 15 seconds were played, and the 60 s of the pause took nothing more.
    EXPECT_EQ(player.text("tf_time"), "10");
}

TEST(Vuzezuz, RowWaitsForADragToEnd) {
    BoardPlayer player{Game::Vuzezuz};
    // Taken while the board is at rest, since the drag must still find the same letters at these
    // points later.
    const std::vector<Point> points = player.pointsAlong(player.findWord());
    player.wait(14500ms);
    player.down(points.front());
    // Runs to 15.5 s, past the moment when the row was due. It has to wait, or the letters would
    // move from under the finger.
    player.wait(1s);
    for (const Point point : points) player.move(point);
    player.up(points.back());
    EXPECT_NE(player.text("tf_score"), "0");
    player.wait(frameTime);
    // The late row came with the first frame after the drag. The new period is 14.7 s, which shows
    // as 15.
    EXPECT_EQ(player.text("tf_time"), "15");
}

TEST(VidoRirez, OnlyTheTilesThatTheMarkReachesStayLit) {
    BoardPlayer player{Game::VidoRirez1, {.stores = {{"worchess", {{"mod", 0}, {"barva", 3}}}}}};
    // Opening the game repairs the stored settings: mod 0 becomes 1, barva is kept, and the
    // missing fontcolor is filled in.
    EXPECT_EQ(player.store("worchess"), (StoreData{{"mod", 1}, {"barva", 3}, {"fontcolor", 0xFFFFFF}}));
    player.wait(750ms);
    const Cell middle{3, 3};
    // The letter dealt to the middle decides how far the mark reaches, so the expected count
    // depends on it.
    const LetterReach reach = player.letters().at(middle)->reach;
    player.tapAlong({middle});
    const auto isLit = [](const NodeView& tile) { return tile.look != "unlit"; };
    const bool isLine = reach == LetterReach::Straight || reach == LetterReach::Diagonal;
    // From the middle a line runs three tiles in each of four directions, which makes 12. The
    // other reaches have 8, and the tapped tile itself stays lit too.
    EXPECT_EQ(std::ranges::count_if(player.nodesStarting("tiles/tile"), isLit), 1 + (isLine ? 12 : 8));
}

// One loop plays three modes until each stops by itself: the first by its clock, the second after
// 20 words, the third when no word is left.
TEST(VidoRirez, EachModeHasItsOwnEnd) {
    for (const Game game : {Game::VidoRirez1, Game::VidoRirez2, Game::VidoRirez3}) {
        BoardPlayer player{game};
        player.wait(750ms);
        EXPECT_EQ(player.shows("tf_time"), game == Game::VidoRirez1);
        int total = 0;
        int words = 0;
        for (; !player.shows("lvlInfo"); ++words) {
            total += player.play(player.findLongWord());
            // Six words with 30 s after each make three minutes, which is why the first mode ends
            // at six.
            if (game == Game::VidoRirez1) player.wait(30s);
        }
        // In the first two modes words must remain, which proves that something else ended the
        // round.
        EXPECT_EQ(player.findLongWord().empty(), game == Game::VidoRirez3);
        if (game != Game::VidoRirez3) {
            EXPECT_EQ(words, game == Game::VidoRirez1 ? 6 : 20);
        }
        player.waitForState("over");
        EXPECT_EQ(player.score(), total);
    }
}

TEST(VavarEzazavidod, TakesTenLettersFromAnywhere) {
    BoardPlayer player{Game::VavarEzazavidod};
    player.wait(boardIntroTime);
    // The steps give twelve different cells that need not touch, such as 6, 2 followed by 2, 3.
    // The last two taps find the word full.
    for (int i = 0; i < 12; ++i) player.tapAlong({{i * 3 % 7, i % 8}});
    EXPECT_EQ(player.text("tf_word").size(), 10U);
    EXPECT_FALSE(player.shows("tf_time"));
}

TEST(VavarEzazavidod, EndsWhenNoWordIsLeftAndPaysForAClearedBoard) {
    // Holds true for a cleared board and false for one with tiles left over. Seeds are tried until
    // both endings have been seen.
    std::set<bool> endings;
    for (std::uint32_t seed = 1; seed < 40 && endings.size() < 2; ++seed) {
        BoardPlayer player{Game::VavarEzazavidod, {.seed = seed}};
        player.wait(boardIntroTime);
        int total = 0;
        while (!player.shows("lvlInfo")) total += player.play(player.findLongWord());
        const bool isCleared = player.letters().filledCells().empty();
        endings.insert(isCleared);
        player.waitForState("over");
        // A cleared board adds 500 to the words; leftover tiles cost nothing.
        EXPECT_EQ(player.score(), total + (isCleared ? 500 : 0));
    }
    // Without this the test could pass although one of the endings was never reached.
    EXPECT_EQ(endings.size(), 2U);
}

} // namespace
} // namespace quorbix
