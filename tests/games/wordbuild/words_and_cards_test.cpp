/*
 * Plays WordsAndCards and its time attack, where words are made from the top cards of eight
 * columns, and then tests the dealing and blocking rules without a game. cards lists what lies on
 * the table and tops those that show a letter, from which findWord chooses. playBoard clears a
 * level and works out its points independently of the game. Saves are put into the stores as pairs
 * of numbers, and several tests restart the player to see what was really kept.
 */
#include "games/wordbuild/card_rules.hpp"
#include "games/wordbuild/tile_player.hpp"
#include "shell/store.hpp"
#include "ui/text.hpp"

namespace quorbix {
namespace {

constexpr Millis introTime = 1275ms;

PlayerOptions withSaved(const std::vector<Score>& pair) {
    return {.stores = {{"wordsandcardsSSss", {{"saved1", listOf(pair)}}}}};
}

TileViews cards(const Player& player) {
    TileViews all = player.nodesUnder("table");
    std::erase_if(all, [](const NodeView& node) { return node.name != "b1" && !node.name.starts_with("tile"); });
    return all;
}

TileViews tops(const Player& player) {
    TileViews open = cards(player);
    // A card that lies face down has no text.
    std::erase_if(open, [](const NodeView& card) { return card.text.empty(); });
    return open;
}

/// Plays until two columns are empty, and returns what the words and the cards left are worth.
int playBoard(Player& player) {
    int points = 0;
    // Each column shows one top card, so six of them mean that two of the eight columns are empty.
    while (tops(player).size() > 6) {
        const TileViews word = findWord(tops(player), 3, 8);
        if (word.empty()) throw std::runtime_error{"no word in " + lettersOf(tops(player))};
        tapAll(player, word);
        player.tap("mcSubmit");
        // A word of four letters worth 10 points with a combo of two gives 10 * 2 * 4 = 80. Each
        // card left on the table adds 15 at the end.
        points += pointsOf(word) * comboOf(word) * static_cast<int>(word.size());
    }
    return points + 15 * static_cast<int>(cards(player).size());
}

TEST(WordsAndCards, FinishedLevelIsRecordedAndGoesOnAfterAKill) {
    Player player{Game::WordsAndCards};
    player.wait(introTime + 138s);
    EXPECT_EQ(cards(player).size(), 8U * 7);
    // Twelve seconds are left, and the cards of the last words are still in flight.
    const int points = playBoard(player) + 3 * 15;
    player.tap("btnExit");
    EXPECT_FALSE(player.shows("mcDialog"));
    player.waitFor("mcDone");
    EXPECT_EQ(player.text("mcDone/sheet/line/tf_score"), std::to_string(points));
    EXPECT_EQ(player.text("tf_limit"), "00:00");
    // The record is written when the level is done, before the restart below.
    EXPECT_EQ(player.storedNumber("quorbixes", "g94"), points);

    player.killAndRestart();
    player.open(Game::WordsAndCards);
    player.tap("btnLoad");
    EXPECT_EQ(player.text("tf_current"), "LEVEL 2");
    EXPECT_EQ(cards(player).size(), 8U * 9);
    EXPECT_EQ(player.waitForState("over", 200s), 150s);
    // Nothing is played in level 2, so its 150 seconds and its 72 cards add nothing to the points
    // of the first level.
    EXPECT_EQ(player.score(), points);
}

TEST(WordsAndCards, NextLevelFreesTheJokerAndThePanelSubmitsOnce) {
    Player player{Game::WordsAndCards};
    player.wait(introTime);
    player.tap("btnNew");
    player.wait(200ms);
    playBoard(player);
    player.waitFor("mcDone");
    const Point next = player.node("btnNext").centre();
    player.tap("btnSubmit");
    EXPECT_EQ(player.node("mcDone/sheet/btnSubmit").alpha, 0.2);
    player.key(Key::Back);
    player.tap(next);

    for (const char* left : {"2X", "1X"}) {
        // One joker was spent in the first level, and the next begins with two again. The second
        // tap while the joker turns must not cost another, or 1X would never be seen.
        EXPECT_EQ(player.text("btnNew"), left);
        player.tap("btnNew");
        player.tap("btnNew"); // it is turning
        player.wait(600ms);
    }
    EXPECT_FALSE(player.shows("btnNew"));
}

TEST(WordsAndCards, TimeAttackCarriesItsClockFromBoardToBoard) {
    Player player{Game::WordsAndCardsTimeAttack, withSaved({3, 1000})};
    player.wait(introTime + 20s);
    const int points = playBoard(player);
    player.waitUntil([&] { return player.text("tf_current") == "LEVEL 2"; });
    EXPECT_EQ(cards(player).size(), 8U * 7);
    EXPECT_EQ(player.waitForState("over", 200s), 100s);
    // The saved pair has no effect here: one board leads to level 2, not to a level after 3, and
    // the 1000 is missing from the score.
    EXPECT_EQ(player.score(), points);
}

TEST(WordsAndCards, WordBegunDuringAnAnimationStaysShown) {
    Player player{Game::WordsAndCards};
    player.wait(introTime);
    player.tap("btnNew");
    player.wait(200ms);
    tapAll(player, findWord(tops(player), 3, 3));
    player.tap("mcSubmit");
    // The cards of the submitted word are still moving when this one is tapped, and the end of
    // their flight must not wipe it from the fields.
    const TileViews word = findWord(tops(player), 3, 4);
    tapAll(player, word);
    player.wait(2s);
    EXPECT_EQ(player.text("tf"), lettersOf(word));
    EXPECT_EQ(player.text("tf_current"), numbered("+", pointsOf(word) * comboOf(word) * std::ssize(word)));

    player.tap(word.at(0).centre() + Point{0, 200}); // a card face down stands for the top one
    // The tap lands lower in the column of the first letter and takes just that letter out, so CAT
    // would become AT.
    EXPECT_EQ(player.text("tf"), lettersOf(word).substr(1));
}

TEST(WordsAndCards, PauseDuringTheLevelMessageHoldsTheClock) {
    Player player{Game::WordsAndCards, withSaved({3, 1000})};
    player.tap("btnLoad");
    player.tap("btnExit");
    player.wait(10s);
    // The exit was tapped while the message still stood, so not one of the 150 seconds has gone
    // after ten seconds of waiting.
    EXPECT_EQ(player.text("tf_limit"), "02:30");
    player.tap("btnEnd");
    EXPECT_EQ(player.score(), 1000);
}

TEST(WordsAndCards, StartScreenQuitsAndNewGameForgetsTheLevelAtOnce) {
    Player player{Game::WordsAndCards, withSaved({3, 1000})};
    player.tap("btnQuit");
    EXPECT_EQ(player.state(), "menu");
    player.open(Game::WordsAndCards);
    player.tap("btnNew");
    // The restart comes right after the tap, so the old save must be gone from the store by then
    // and not only when a level ends.
    player.killAndRestart();
    player.open(Game::WordsAndCards);
    EXPECT_FALSE(player.shows("btnLoad"));
}

TEST(WordsAndCards, DamagedSaveIsNotOffered) {
    // A pair without its second number, one with a negative score and one with a level far too
    // high.
    for (const std::vector<Score>& pair : {std::vector<Score>{3}, {3, -1}, {1'000'000, 5}}) {
        EXPECT_FALSE((Player{Game::WordsAndCards, withSaved(pair)}.shows("btnLoad")));
    }
}

TEST(CardRules, RevealedCardsBringTheVowelsToTwoOrThree) {
    Random random{1};
    for (const auto& [open, pattern] :
         std::map<std::string, std::string>{{"BCD", "vvv?c+"}, {"BCY", "vv?c+"}, {"BAE", "v?c+"}, {"AEI", "c+"}}) {
        for (int deal = 0; deal < 20; ++deal) {
            std::string kinds = revealedLetters(random, open, 5);
            for (char& letter : kinds) letter = isVowelOrY(letter) ? 'v' : 'c';
            EXPECT_THAT(kinds, testing::MatchesRegex(pattern)) << open;
        }
    }
}

TEST(CardRules, StemsAreBlockedInsideWordsAndWholeWordsAreNot) {
    const CardBlockList blockList{testLibrary()};
    EXPECT_TRUE(blockList.refuses("BITCHY"));
    EXPECT_TRUE(blockList.refuses("ARSE"));
    // ARSE is blocked as a whole word only, so a word that merely contains it passes, whereas
    // BITCHY is refused for the stem inside it.
    EXPECT_FALSE(blockList.refuses("COARSE"));
}

} // namespace
} // namespace quorbix
