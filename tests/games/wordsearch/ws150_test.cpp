/*
 * Tests a search game of 150 levels, spread over ten pages of cards, together with the drag, line
 * and hint behaviour of its board. Most tests start a level from its card, wait until the words
 * are listed, drag them all and then read the result or the store. A finish takes effect only
 * after a short wait, so the order of taps and waits decides whether a level counts and how much
 * bonus is left.
 */
#include "search_player.hpp"

namespace quorbix {
namespace {

using namespace testing;

const std::string store = "ws5sssssasa";
constexpr Millis listTime = 1400ms;

// The words can be read only after listTime has passed, so every test that needs them goes through
// this wait.
std::vector<std::string> startLevel(Player& player, std::string_view button = "b1") {
    player.tap(button);
    player.wait(listTime);
    return listedWords(player);
}

/// Takes 1.9 s, so that the bonus has not fallen yet.
void finishLevel(Player& player, std::string_view button = "b1") {
    findWords(player, startLevel(player, button));
    player.wait(500ms);
}

TEST(WordSearchEngine, DragReadsFromItsStartAndTakesAWordOnItsLastLetter) {
    Player player{Game::WordSearch150};
    const std::vector<std::string> words = startLevel(player);
    const Stroke stroke = strokeFor(player, words[0]);

    // Dragged from its end, the line reads backwards and is not taken; a mere tap on the first
    // letter takes nothing either.
    player.drag({stroke[1], stroke[0]});
    player.tap(stroke[0]);
    EXPECT_FALSE(player.shows("kept/line"));

    player.down(stroke[0]);
    EXPECT_EQ(player.text("tf_name"), "");
    // Reaching the last letter takes the word with the finger still down: the reading gives way to
    // the topic's title and the list entry fades.
    player.move(stroke[1]);
    EXPECT_EQ(player.text("tf_name"), "PETS");
    EXPECT_DOUBLE_EQ(player.node("word0").alpha, 0.1);
    player.up(stroke[1]);
    // The word is already found, so this drag adds no second sound.
    player.drag(stroke);
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::SuccessSound));

    findWords(player, {words.begin() + 1, words.begin() + 5});
    std::vector<std::string> colors;
    for (const NodeView& line : player.nodes("kept/line")) colors.push_back(line.look);
    EXPECT_THAT(colors, ElementsAre("0099FF", "FF66FF", "FFCC00", "FF6600", "99CC00"));
}

TEST(WordSearchEngine, LineShowsOnlyWhileTheFingerIsInLine) {
    Player player{Game::WordSearch150};
    startLevel(player);
    player.down(player.node("c0_0").centre());
    player.move(player.node("c1_1").centre());
    const std::string reading = player.text("c0_0") + player.text("c1_1");
    EXPECT_TRUE(player.shows("live/line"));

    // From c0_0 this is two columns and one row away, neither straight nor diagonal, so the line
    // hides while the last valid reading stays.
    player.move(player.node("c2_1").centre());
    EXPECT_FALSE(player.shows("live/line"));
    EXPECT_EQ(player.text("tf_name"), reading);
    player.move(player.node("c1_0").centre());
    EXPECT_TRUE(player.shows("live/line"));
    player.up({200, 5});
    EXPECT_FALSE(player.shows("live/line"));
}

TEST(WordSearchEngine, HintsMarkTheLastWordOneAtATimeUntilNoneIsLeft) {
    Player player{Game::WordSearch150};
    const std::vector<std::string> words = startLevel(player);
    ASSERT_EQ(words.size(), 14U);
    // The second tap does nothing while the first mark stands: only one cost of 15 is taken from
    // the bonus of 100.
    player.tap("btnHint");
    player.tap("btnHint");
    EXPECT_EQ(player.text("btnHint"), "USE HINT (12)");
    EXPECT_EQ(player.text("tf_limit"), "+85");
    EXPECT_LT(distance(player.node("h").centre(), strokeFor(player, words.back())[0]), 1);

    // The drag clears the mark so that a new hint can be given. Twelve are left for thirteen
    // rounds, so the last tap brings no mark, and the bonus stops at 0 although 12 times 15 is
    // more than 85.
    for (int hint = 0; hint < 13; ++hint) {
        player.drag({player.node("c0_0").centre(), player.node("c1_0").centre()});
        player.tap("btnHint");
    }
    EXPECT_FALSE(player.shows("h"));
    EXPECT_EQ(player.text("btnHint"), "USE HINT (0)");
    EXPECT_EQ(player.text("tf_limit"), "+0");
}

TEST(Ws150, FinishedLevelsAndTheTotalOutlastTheApp) {
    Player player{Game::WordSearch150};
    const std::vector<std::string> words = startLevel(player, "b15");
    EXPECT_EQ(player.text("tf_level"), "15/150");
    player.wait(400ms);
    findWords(player, words);
    player.tap("btnHint");
    player.wait(500ms);
    EXPECT_EQ(player.soundEvents().back(), (SoundEvent{Sound::Closed, 2}));
    EXPECT_EQ(player.text("tf_name"), "COMPLETE");
    EXPECT_EQ(player.text("tf_score"), "149") << "the pause costs a tick, and the late hint nothing";

    finishLevel(player, "btnAgain");
    // A level finished again pays only its bonus: 149 + 100 = 249.
    EXPECT_EQ(player.text("tf_score"), "249");
    player.tap("btnSubmit");
    player.tap("btnClose2");
    // Once submitted, the same result does not open the leaderboard again.
    player.tap("btnSubmit");
    EXPECT_FALSE(player.shows("leaderboard"));

    player.killAndRestart();
    EXPECT_EQ(player.storedNumber("quorbixes", "g81"), 249);
    player.open(Game::WordSearch150);
    EXPECT_EQ(player.text("tf_overall"), "OVERALL: 249");
    // A page holds 15 levels, so after level 15 the game opens on the page of level 16, and its
    // own card is one page back.
    EXPECT_EQ(player.text("tf_page"), "2/10");
    player.tap("btnPrev");
    EXPECT_EQ(player.node("b14").look, "new");
    EXPECT_EQ(player.node("b15").look, "finished");
    EXPECT_EQ(player.text("tf_best"), "100");
}

TEST(Ws150, RelaxPaysOnlyForTheFirstFinishAndLeavingRecordsNothing) {
    Player player{Game::WordSearch150};
    findWords(player, startLevel(player));
    // Leaves after the last word but before the finish takes effect, so level1 stays at -1.
    player.tap("btnExit");
    player.wait(1s);
    EXPECT_EQ(player.storedNumber(store, "level1"), -1);

    player.tap("btnRelax");
    finishLevel(player);
    finishLevel(player, "btnAgain");
    EXPECT_EQ(player.text("tt"), "LEVEL COMPLETE");
    EXPECT_EQ(player.text("tf_score"), "-");
    EXPECT_FALSE(player.shows("btnSubmit") || player.shows("tf_limit"));
    // The first finish pays 50 without any bonus, and the second adds nothing.
    EXPECT_EQ(player.storedNumber(store, "total"), 50);
    EXPECT_EQ(player.storedNumber(store, "level1"), -2);
}

TEST(Ws150, LastLevelLeadsBackToTheLevels) {
    Player player{Game::WordSearch150, {.stores = {{store, {{"page", 10}}}}}};
    EXPECT_FALSE(player.shows("btnNext"));
    // On page 10 this card is level 9 * 15 + 14 = 149, so btnNext then starts the last one.
    finishLevel(player, "b14");
    finishLevel(player, "btnNext");
    EXPECT_EQ(player.text("tt"), "GAME COMPLETE");
    player.tap("btnNext");
    EXPECT_EQ(player.text("tf_page"), "10/10");
    // Two fresh levels, each worth 50 and a full bonus of 100.
    EXPECT_EQ(player.text("tf_overall"), "OVERALL: 300");
}

TEST(Ws150, LongTitlesScrollAndNoCardIsCut) {
    Player player{Game::WordSearch150};
    int scrolled = 0;
    for (int page = 1; page <= 10; ++page) {
        EXPECT_THAT(player.cutTexts(), IsEmpty());
        const std::vector<std::string> titles = textsOf(player.nodes("tf_cat"));
        player.wait(1s);
        const std::vector<std::string> later = textsOf(player.nodes("tf_cat"));
        for (std::size_t card = 0; card < titles.size(); ++card) {
            // Within the second, a title of more than 13 characters has moved on by one and lost
            // its first; shorter ones stand still.
            EXPECT_EQ(later[card], titles[card].substr(titles[card].size() > 13 ? 1 : 0));
            if (later[card] != titles[card]) ++scrolled;
        }
        if (page < 10) player.tap("btnNext");
    }
    // Proves that some title was long enough, as the loop would also pass without one.
    EXPECT_GT(scrolled, 0);
}

TEST(Ws150, DamagedValuesReadAsTheirFirstOnes) {
    // The total is negative, the page lies beyond the tenth, and level1 holds a text in place of a
    // number.
    const StoreData damaged{{"maxlevel", 150}, {"total", -900}, {"page", 11}, {"level1", "done"}};
    const Player player{Game::WordSearch150, {.stores = {{"ws5sssssasa", damaged}}}};
    EXPECT_EQ(player.text("tf_overall"), "OVERALL: 0");
    EXPECT_EQ(player.text("tf_page"), "1/10");
    EXPECT_EQ(player.node("b1").look, "new");
}

} // namespace
} // namespace quorbix
