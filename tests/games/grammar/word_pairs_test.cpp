/*
 * Plays four quiz games and two typing games on synonyms and antonyms, and deals word pairs
 * straight from PairDealer. The game tests build a map of partners from the library table and read
 * the question off the screen, so they can answer whatever words come up. Waits through the player
 * drive the clock, which makes the expected scores exact. The dealer tests judge claims and
 * choices against a set of right pairs of their own, which holds for either order of the two
 * words.
 */
#include "content/library.hpp"
#include "games/grammar/pair_dealer.hpp"
#include "support/guess_player.hpp"
#include "ui/text.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using Partners = std::map<std::string, std::string>;

// Enters each row in both directions, in upper case, so that a question can start from either
// word. A word standing in two rows would keep only the partner of the later one.
Partners partnersOf(const WordRelation& relation) {
    Partners partners;
    for (const Row& row : testLibrary().table(relation.table)) {
        partners[toUpper(row[0])] = toUpper(row[1]);
        partners[toUpper(row[1])] = toUpper(row[0]);
    }
    return partners;
}

// With tf2 on screen the question is a claim: a false claim to be answered wrongly gives (false ==
// false), so btnTrue is tapped. Otherwise the first option whose rightness equals rightly is
// taken, so a wrong answer is o1, or o2 if o1 is the partner. at() throws for a word outside the
// table.
void answer(Player& player, const Partners& partners, bool rightly) {
    const std::string partner = partners.at(player.text("tf1"));
    if (player.shows("tf2")) return player.tap((player.text("tf2") == partner) == rightly ? "btnTrue" : "btnFalse");
    for (const char* option : {"o1", "o2", "o3", "o4"}) {
        if ((player.text(option) == partner) == rightly) return player.tap(option);
    }
    FAIL() << partner << " is not offered";
}

struct Level {
    Game game;
    WordRelation relation;
    int seconds;
};

constexpr std::array levels{Level{Game::Synonyms1, synonymy, 75}, Level{Game::Synonyms2, synonymy, 90},
                            Level{Game::Antonyms1, antonymy, 75}, Level{Game::Antonyms2, antonymy, 90}};

TEST(PairQuiz, FaultlessPlayRunsUntilTheClockEnds) {
    for (const Level& level : levels) {
        const Partners partners = partnersOf(level.relation);
        Player player{level.game};
        player.wait(750ms);
        EXPECT_EQ(player.shows("btnMute"), level.game != Game::Synonyms2);
        // The last answer falls three seconds before the end: 75 seconds hold 25 answers for 250
        // points, and 90 hold 30 for 300.
        for (int second = 0; second < level.seconds; second += 3) {
            answer(player, partners, true);
            player.wait(3s);
        }
        EXPECT_EQ(player.state(), "over");
        EXPECT_EQ(player.score(), level.seconds / 3 * 10);
    }
}

TEST(PairQuiz, WrongAnswerCostsThreeAndTheThirdEndsTheGame) {
    for (const Level& level : levels) {
        const Partners partners = partnersOf(level.relation);
        Player player{level.game};
        player.wait(750ms);
        // The first miss comes at 0 and takes nothing, then 10 - 3 - 3 leaves 4. With a score that
        // could go below 0 the result would be 1.
        for (const bool rightly : {false, true, false, false}) answer(player, partners, rightly);
        EXPECT_EQ(player.state(), "over");
        EXPECT_EQ(player.score(), 4);
    }
}

TEST(PairDealer, DecoysAreNeverRightAndTheListNeverRunsOut) {
    // Holds a pair that is repeated in reverse and words with two partners. For "a" both "b" and
    // "c" are right, so a choice may offer just one of them and has to draw its decoys from "d" to
    // "j".
    const Table table{{"a", "b"}, {"b", "a"}, {"a", "c"}, {"d", "b"}, {"e", "f"}, {"g", "h"}, {"i", "j"}};
    const auto fits = [&](const std::string& word, const std::string& other) {
        return word == other ||
               std::ranges::count(table, Row{word, other}) + std::ranges::count(table, Row{other, word});
    };
    Random random{1};
    PairDealer claims{table, {}, PairDealer::Order::BothWays, random};
    PairDealer choices{table, {}, PairDealer::Order::AsWritten, random};
    for (int deal = 0; deal < 200; ++deal) {
        const PairDealer::Claim claim = claims.nextClaim();
        EXPECT_EQ(fits(claim.word, claim.other), claim.isTrue);
        const auto [word, options, correct] = choices.nextChoice();
        EXPECT_EQ(std::set(options.begin(), options.end()).size(), 4U);
        for (std::size_t slot = 0; slot < 4; ++slot) EXPECT_EQ(fits(word, options[slot]), slot == correct);
    }
}

// Over every row: no decoy is right for the word, by a row, by the table's companion list or by what players found.
TEST(PairDealer, NoDecoyIsRightTooInEitherTable) {
    struct Case {
        WordRelation relation;
        Table found;
    };
    for (const auto& [relation, found] :
         {Case{antonymy, {{"to rise", "to sink"}}}, Case{synonymy, {{"to trip", "journey"}}}}) {
        SCOPED_TRACE(relation.table);
        const Table table = testLibrary().table(relation.table);
        const Table alsoRight = testLibrary().table(alsoRightTable(relation.table));
        std::set<std::string> texts;
        std::set<std::pair<std::string, std::string>> right;
        for (const Row& row : table) {
            texts.insert(row.begin(), row.end());
            right.insert({{row[0], row[1]}, {row[1], row[0]}});
        }
        // Has to run before the companion pairs join the set of right ones, or each of them would
        // be found there already.
        for (const Row& row : alsoRight) {
            EXPECT_TRUE(texts.contains(row[0]) && texts.contains(row[1]) && !right.contains({row[0], row[1]}))
                << row[0] << " / " << row[1];
        }
        // The found pairs go into this set but not to the dealers, which must keep clear of them
        // with the table and its companion list alone.
        for (const Table* pairs : {&alsoRight, &found}) {
            for (const Row& row : *pairs) right.insert({{row[0], row[1]}, {row[1], row[0]}});
        }
        const auto isRight = [&](const std::string& word, const std::string& other) {
            return right.contains({word, other});
        };

        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            Random random{seed};
            PairDealer claims{table, alsoRight, PairDealer::Order::BothWays, random};
            PairDealer choices{table, alsoRight, PairDealer::Order::AsWritten, random};
            for (std::size_t deal = 0; deal < 20 * table.size(); ++deal) {
                const PairDealer::Claim claim = claims.nextClaim();
                ASSERT_EQ(isRight(claim.word, claim.other), claim.isTrue) << claim.word << " / " << claim.other;
                const auto [word, options, correct] = choices.nextChoice();
                for (std::size_t slot = 0; slot < options.size(); ++slot) {
                    ASSERT_EQ(isRight(word, options[slot]), slot == correct) << word << ": " << options[slot];
                }
            }
        }
    }
}

TEST(PairTyping, FaultlessGameScoresKeysSecondsAndTheLastBonus) {
    for (const auto& [game, relation, lead] : {std::tuple{Game::Synonyms3, synonymy, "A SYNONYM OF "},
                                               std::tuple{Game::Antonyms3, antonymy, "AN ANTONYM OF "}}) {
        const Partners partners = partnersOf(relation);
        Player player{game};
        player.wait(750ms);
        std::int64_t keys = 0;
        for (int word = 1; word <= 8; ++word) {
            const std::vector<std::string> question = split(player.text("tf_text"), "'");
            ASSERT_THAT(question, testing::ElementsAre(lead, testing::_, " IS?"));
            EXPECT_EQ(tileLetters(player), asTiles(partners.at(question[1])));
            keys += std::ssize(lettersPresent(player));
            player.wait(2s);
            solveBoard(player);
            player.tap(word < 8 ? "btnNext" : "btnSubmit");
        }
        // Two seconds spent leave 178 for each word, so eight words bring 8 * 228 = 1824, with 200
        // added once and 5 for each letter key.
        EXPECT_EQ(player.score(), 5 * keys + 8 * (178 + 50) + 200);
    }
}

TEST(PairTyping, FifthMissFailsTheWordAndKeepsThePoints) {
    for (const Game game : {Game::Synonyms3, Game::Antonyms3}) {
        Player player{game};
        player.wait(750ms);
        // One hit, then five misses. The +140 agrees with 180 seconds less ten for each of four
        // misses, so the miss that takes the last life takes no seconds. A failed word brings no
        // bonus, and the final 5 is the hit alone.
        pressKeys(player, lettersPresent(player).substr(0, 1) + lettersAbsent(player).substr(0, 5));
        EXPECT_EQ(player.text("tf_lives"), "0");
        EXPECT_EQ(player.text("tf_joke"), "+140");
        player.tap("btnSubmit");
        EXPECT_EQ(player.score(), 5);
    }
}

TEST(PairTyping, FifthMissWithTheLastSecondsFailsOnTheLives) {
    Player player{Game::Synonyms3};
    player.wait(750ms);
    pressKeys(player, lettersAbsent(player).substr(0, 4));
    // Of 180 seconds, 135 waited and four misses leave 5. The fifth miss would use up the clock as
    // well as the lives, and the lives must decide the heading.
    player.wait(135s);
    EXPECT_EQ(player.text("tf_joke"), "+5");
    pressKeys(player, lettersAbsent(player).substr(4, 1));
    EXPECT_EQ(player.text("heading"), "OUT OF LIVES");
}

} // namespace
} // namespace quorbix
