/*
 * Plays the game of pairing words with their synonyms on a column of six cards, three pairs to a
 * board. The helpers take the top card's word, look its synonym up in the table and tap a card
 * that matches or does not. After a pair the game needs 5 ms before it takes taps again, and after
 * a board 435 ms more before the next one is dealt. One test compares whole boards with the tables
 * instead, to find words that would fit more than one card.
 */
#include "content/library.hpp"
#include "support/player.hpp"
#include "ui/text.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::ElementsAre;

const std::map<std::string, std::string>& synonymOfWord() {
    static const auto all = [] {
        std::map<std::string, std::string> pairs;
        for (const Row& row : testLibrary().table("common/synonyms")) pairs[toUpper(row[0])] = toUpper(row[1]);
        return pairs;
    }();
    return all;
}

std::vector<NodeView> cards(const Player& player) { return player.nodesStarting("holder/card"); }

/// Taps the top card, which always shows a word, and then its synonym or another card.
void tapTwo(Player& player, bool matching) {
    const std::vector<NodeView> column = cards(player);
    const std::string& synonym = synonymOfWord().at(column[0].text);
    // The search starts below the top card, so a card is not paired with itself. Without matching
    // it takes the first card that is not the synonym, be it a word or a synonym of another pair.
    const auto second = std::find_if(column.begin() + 1, column.end(),
                                     [&](const NodeView& card) { return (card.text == synonym) == matching; });
    ASSERT_NE(second, column.end());
    player.tap(column[0]);
    player.tap(*second);
}

void play(Player& player, bool matching) {
    tapTwo(player, matching);
    // Taps are refused until the pair has left, so a next pair tapped at once would be lost.
    player.wait(5ms);
}

TEST(FindPairs, TableIsBegunAgainWhenItRunsOutAndTheClockEndsTheGame) {
    // Three pairs fill a board and a remainder is not counted: 422 pairs would make 140 rounds.
    const std::size_t rounds = synonymOfWord().size() / 3;
    Player player{Game::FindPairs};
    player.wait(1s);
    std::set<std::string> seen;
    // Runs one round past the end of the table, which shows that the game deals on. The words of
    // that extra round are left out of the set, since they may repeat.
    for (std::size_t round = 0; round <= rounds; ++round) {
        if (round < rounds) seen.insert(cards(player)[0].text);
        for (int pair = 0; pair < 3; ++pair) play(player, true);
        player.wait(435ms);
    }
    EXPECT_EQ(seen.size(), rounds);
    player.waitForState("over", 75s);
    EXPECT_EQ(player.score(), (rounds + 1) * 30);
}

// Over many games: on no board does a card match a card of another pair, by a row, by the table's companion list
// or by what players found.
TEST(FindPairs, NoCardMatchesACardOfAnotherPair) {
    std::set<std::pair<std::string, std::string>> right;
    for (const char* table : {"common/synonyms", "common/synonyms_also"}) {
        for (const Row& row : testLibrary().table(table)) {
            // Both orders go in, because the two cards of a pair can lie either way round in the
            // column.
            right.insert({{toUpper(row[0]), toUpper(row[1])}, {toUpper(row[1]), toUpper(row[0])}});
        }
    }
    right.insert({{"TO TRIP", "JOURNEY"}, {"JOURNEY", "TO TRIP"}});
    const std::size_t rounds = synonymOfWord().size() / 3;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Player player{Game::FindPairs, {.seed = seed}};
        player.wait(1s);
        for (std::size_t round = 0; round < rounds; ++round) {
            const std::vector<NodeView> column = cards(player);
            std::vector<std::string> matches;
            // Compares each two cards once, 15 comparisons for six cards. Just the board's own
            // three pairs may match; a fourth match would mean that a player could pick a fitting
            // card and have it counted as a miss.
            for (auto one = column.begin(); one != column.end(); ++one) {
                for (auto other = one + 1; other != column.end(); ++other) {
                    if (right.contains({one->text, other->text})) matches.push_back(one->text + " / " + other->text);
                }
            }
            ASSERT_EQ(matches.size(), 3U) << "seed " << seed << ": " << testing::PrintToString(matches);
            // Clears the board so that the next one is dealt, until the whole table has been seen
            // for this seed.
            for (int pair = 0; pair < 3; ++pair) play(player, true);
            player.wait(435ms);
        }
    }
}

TEST(FindPairs, ChoiceCanBeTakenBackAndAFoundPairLeavesAGap) {
    Player player{Game::FindPairs};
    player.wait(1s);
    player.tap("card6");
    EXPECT_EQ(player.node("card6").look, "selected");
    player.tap("card6");
    EXPECT_EQ(player.node("card6").look, "idle");

    const std::vector<NodeView> before = cards(player);
    tapTwo(player, true);
    for (const NodeView& card : before) player.tap(card); // refused until the pair has left
    player.wait(5ms);
    // Two clicks for the pair and one sound for the match: the refused taps make no sound.
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::clickSound, Sound::clickSound, Sound::ComboSound));
    EXPECT_EQ(player.text("tf_score"), "10");
    EXPECT_EQ(cards(player).size(), 4U);
    // The digit at the end of the name gives the card's old place, card1 at index 0 and card6 at
    // index 5. Equal boxes mean that the cards left have not closed the gap.
    for (const NodeView& card : cards(player)) EXPECT_EQ(card.box, before[card.name.back() - '1'].box);

    EXPECT_THAT(textsOf(player.nodes("found")), ElementsAre(before[0].text, synonymOfWord().at(before[0].text)));
    for (int pair = 0; pair < 2; ++pair) play(player, true);
    EXPECT_FALSE(player.shows("found"));
}

TEST(FindPairs, FifthMissEndsTheGame) {
    Player player{Game::FindPairs};
    player.wait(1s);
    play(player, false); // finds no points to take
    play(player, true);
    for (int miss = 0; miss < 3; ++miss) play(player, false);
    EXPECT_TRUE(player.shows("l1") && !player.shows("l2"));
    // Played without the wait, since the fifth miss ends the game at the tap itself.
    tapTwo(player, false);
    EXPECT_EQ(player.state(), "over");
    // Five misses, but the first came at a score of zero, so four of them take 2 points each from
    // the 10.
    EXPECT_EQ(player.score(), 10 - 4 * 2);
}

} // namespace
} // namespace quorbix
