/*
 * Checks first the table of wheel puzzles itself, then whole games played through the screen. A
 * row holds a number and then the words, the last of which uses every letter of the wheel.
 * wordsOfRound recognises the current row by those letters, and wheelPoints turns a word into the
 * tiles to drag or tap. The games therefore lean on no two wheels having the same letters.
 */
#include "content/library.hpp"
#include "shell/app_shell.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

std::string sorted(std::string letters) {
    std::ranges::sort(letters);
    return letters;
}

// Both sides are sorted because includes needs it, and repeats count: a word with two Ls needs two
// on the wheel.
bool isMadeFrom(const std::string& word, const std::string& letters) {
    return std::ranges::includes(sorted(letters), sorted(word));
}

/// The slots' words, known by the wheel's letters once they have settled.
Row wordsOfRound(Player& player) {
    player.wait(250ms);
    std::string letters;
    for (const NodeView& letter : player.nodesStarting("letters/L")) letters += letter.text;
    for (const Row& row : testLibrary().table("wordbuild/puzzle_words")) {
        // The wheel may show its letters in another order, so both sides are compared sorted. The
        // leading number is left out of the result, and an unknown wheel gives an empty row.
        if (sorted(row.back()) == sorted(letters)) return {row.begin() + 1, row.end()};
    }
    return {};
}

std::vector<Point> wheelPoints(const Player& player, const std::string& word) {
    std::vector<NodeView> letters = player.nodesStarting("letters/L");
    std::vector<Point> points;
    for (const char letter : word) {
        const auto found = std::ranges::find(letters, std::string{letter}, &NodeView::text);
        points.push_back(found->centre());
        // A used tile leaves the list, so that a repeated letter gets a tile of its own. Every
        // letter of the word must be on the wheel.
        letters.erase(found);
    }
    return points;
}

void dragWord(Player& player, const std::string& word) { player.drag(wheelPoints(player, word)); }

TEST(PuzzleWords, EveryPuzzleHasFiveToEightFamiliarWordsFromItsOwnWheel) {
    std::set<std::string> wheels;
    for (const Row& row : testLibrary().table("wordbuild/puzzle_words")) {
        SCOPED_TRACE(row.back());
        const std::set<std::string> words{row.begin() + 1, row.end()};
        // A repeated word would make the set smaller than the row.
        EXPECT_TRUE(words.size() == row.size() - 1 && words.size() >= 5 && words.size() <= 8);
        EXPECT_EQ(row.back().size(), std::stoi(row.front()) < 6 ? 6U : 7U);
        // Two wheels with the same letters would leave wordsOfRound unable to tell their rows
        // apart.
        EXPECT_TRUE(wheels.insert(sorted(row.back())).second);
        for (const std::string& word : words) {
            EXPECT_TRUE(word.size() >= 3 && testLibrary().dictionary().isFamiliar(word)) << word;
            EXPECT_TRUE(isMadeFrom(word, row.back())) << word;
        }
    }
}

// A player cannot tell which words the slots want, and one that stays empty ends the game.
TEST(PuzzleWords, FewOtherFamiliarWordsWouldFitTheSlots) {
    const std::vector<std::string> known = testLibrary().dictionary().familiarWords(3, 7);
    std::vector<std::string> lettersOfKnown(known.size());
    std::ranges::transform(known, lettersOfKnown.begin(), sorted);
    for (const Row& row : testLibrary().table("wordbuild/puzzle_words")) {
        const std::string wheel = sorted(row.back());
        const std::span slots = std::span{row}.subspan(1);
        const auto fitting = std::ranges::count_if(lettersOfKnown, [&](const std::string& letters) {
            return std::ranges::includes(wheel, letters) &&
                   std::ranges::count(slots, letters.size(), &std::string::size) > 0;
        });
        // The slots' own words are counted too: with five slots the limit is 12, which leaves room
        // for seven others.
        EXPECT_LE(fitting, 2 * std::ssize(slots) + 2) << row.back();
    }
}

TEST(PuzzleWords, RoundsOfThirtyFiveSecondsWinTheTopChallengeAndOfFortyFiveDoNot) {
    for (const auto& [pace, wins] : {std::pair{35s, true}, {45s, false}}) {
        Player player;
        player.openMenu();
        player.shell().startChallenge(topChallenge(Game::PuzzleWords));
        player.waitFor("game6");
        while (player.state() == "g6") {
            const Row words = wordsOfRound(player);
            player.wait(pace);
            for (const std::string& word : words) dragWord(player, word);
            // Gives the next round time to come up before the state and the wheel are read again.
            player.wait(1500ms);
        }
        EXPECT_EQ(player.shell().challenges.isFinished(topChallenge(Game::PuzzleWords).id), wins) << pace.count();
    }
}

TEST(PuzzleWords, TenRoundsPayForLettersAndSecondsLeft) {
    Player player{Game::PuzzleWords};
    std::int64_t total = 0;
    for (int round = 1; round <= 10; ++round) {
        EXPECT_EQ(player.text("tf_level"), fmt::format("ROUND {}/10", round));
        const Row words = wordsOfRound(player);
        player.wait(30s);
        for (const std::string& word : words) {
            dragWord(player, word);
            total += 10 * std::ssize(word);
        }
        // 50 for the round and 90 for the seconds left: a round whose words have 20 letters pays
        // 200 + 140 = 340.
        total += 50 + 90;
        player.wait(1500ms);
    }
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), total);
}

TEST(PuzzleWords, OtherWordPaysFiveOnceAndTimeUpShowsWhatIsMissing) {
    Player player{Game::PuzzleWords};
    const Row words = wordsOfRound(player);
    const std::vector<std::string> known = testLibrary().dictionary().familiarWords(3, 5);
    const auto extra = std::ranges::find_if(known, [&](const std::string& word) {
        return isMadeFrom(word, words.back()) && std::ranges::count(words, word) == 0;
    });
    ASSERT_NE(extra, known.end());
    for (const std::string& word : {*extra, *extra, words.front(), words.front()}) dragWord(player, word);
    // 5 for the extra word and 30 for a first word of three letters; the repeats add nothing.
    EXPECT_EQ(player.text("tf_score"), "35");

    player.wait(120s);
    EXPECT_EQ(player.node("word1").look, "found");
    EXPECT_EQ(player.node("word5").look, "missed");
    EXPECT_EQ(player.nodes("word5/letter").size(), 6U);
    player.waitForState("over");
    EXPECT_EQ(player.score(), 35);
}

TEST(PuzzleWords, ThreeHintsLastTheWholeGameAndRelaxHasNoClock) {
    Player player{Game::PuzzleWords, {.relax = true}};
    player.tap("btnShuffle");
    const Row words = wordsOfRound(player);
    player.tap("btnHint");
    EXPECT_EQ(player.text("word1/letter"), words.front().substr(0, 1));
    player.wait(130s);
    for (const std::string& word : words) {
        const std::vector<Point> points = wheelPoints(player, word);
        for (const Point point : points) player.tap(point);
        // Without a drag, a second tap on the last letter hands the word in.
        player.tap(points.back());
    }
    EXPECT_EQ(player.text("tf_score"), "250"); // 20 letters, and the round's 50

    player.wait(1500ms);
    for (int i = 0; i < 3; ++i) player.tap("btnHint");
    // One hint went in the first round, so only two of these three taps show a letter.
    EXPECT_EQ(player.nodes("letter").size(), 2U);
}

} // namespace
} // namespace quorbix
