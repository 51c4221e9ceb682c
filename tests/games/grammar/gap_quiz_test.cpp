/*
 * Runs five grammar quizzes that share one format, a sentence with a gap and three options, and
 * checks the tables behind them. rowOnScreen finds the table row for the sentence shown, the tests
 * answer from that row, and expectExplained compares the filled sentence and its rule. In a row,
 * cell 0 is the sentence, 1 the right answer, 2 and 3 the other options and 4 the rule.
 */
#include "content/library.hpp"
#include "support/quiz_player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::IsEmpty;

struct Subject {
    Game game;
    std::string_view table;
    /// Articles recur in any sentence, and a short answer repeats the helping verb of its question.
    bool mayShowTheAnswer = false;
};

constexpr Subject articles{Game::Articles, "grammar/articles", true};
constexpr std::array subjects{
    articles,
    Subject{Game::PastTenses, "grammar/past_tenses", true},
    Subject{Game::Pronouns, "grammar/pronouns"},
    Subject{Game::PresentTenses, "grammar/present_tenses", true},
    Subject{Game::Conditionals, "grammar/conditionals"},
    Subject{Game::PhrasalVerbs, "grammar/phrasal_verbs"},
};
constexpr Millis intro = 1500ms;

// Must be called before the question is resolved: afterwards the gap is filled and the text
// matches no row, which throws.
Row rowOnScreen(const Player& player, const Subject& subject) {
    const std::string sentence = player.text("tf_text");
    for (const Row& row : testLibrary().table(subject.table)) {
        if (row[0] == sentence) return row;
    }
    throw std::runtime_error{"not in the table: " + sentence};
}

std::string wholeSentence(const Row& row) {
    const std::size_t gap = row[0].find("___");
    if (row[1] == "no article") return row[0].substr(0, gap) + row[0].substr(gap + 4);
    return row[0].substr(0, gap) + row[1] + row[0].substr(gap + 3);
}

void expectExplained(const Player& player, const Row& row) {
    EXPECT_EQ(player.text("tf_text"), wholeSentence(row));
    EXPECT_EQ(player.text("tf_rule"), row[4]);
}

TEST(GapQuiz, PerfectRoundExplainsEachSentence) {
    for (const Subject& subject : subjects) {
        Player player{subject.game};
        player.wait(intro);
        for (int i = 0; i < 15; ++i) {
            const Row row = rowOnScreen(player, subject);
            EXPECT_FALSE(player.shows("tf_rule"));
            chooseRight(player, row[1]);
            player.wait(200ms);
            expectExplained(player, row);
            player.tap("btnNext");
        }
        EXPECT_EQ(player.state(), "over");
        // 15 * 50 + 100 = 850, with the full time bonus since the player answers at once.
        EXPECT_EQ(player.score(), 15 * (20 + 30) + 5 * 20);
    }
}

TEST(GapQuiz, TimeOutExplainsTooAndCostsAHeartLikeAMistake) {
    Player player{articles.game};
    player.wait(intro);
    for (int i = 0; i < 2; ++i) {
        const Row row = rowOnScreen(player, articles);
        // A wrong choice followed by the whole 30 seconds, twice; the third question gets just the
        // time-out, and that must end the game.
        chooseWrong(player, row[1]);
        player.wait(30s);
        expectExplained(player, row);
        player.tap("btnNext");
    }
    player.wait(30s);
    EXPECT_EQ(player.state(), "over");
}

TEST(GapQuiz, RelaxedRoundEndsWithADash) {
    Player player{articles.game, {.relax = true}};
    // Far beyond the 30 seconds of a timed question, yet the first sentence must still have its
    // gap.
    player.wait(100s);
    for (int i = 0; i < 15; ++i) {
        const Row row = rowOnScreen(player, articles);
        chooseWrong(player, row[1]);
        chooseRight(player, row[1]);
        player.wait(200ms);
        player.tap("btnNext");
    }
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.text("tf_score"), "-");
}

TEST(GapQuiz, EveryRowHasOneGapHidesItsAnswerAndIsReadableOnScreen) {
    for (const Subject& subject : subjects) {
        const Table table = testLibrary().table(subject.table);
        std::set<std::string> gapped;
        std::vector<std::string> sentences;
        std::vector<std::string> options;
        for (const Row& row : table) {
            SCOPED_TRACE(row[0]);
            ASSERT_EQ(row.size(), 5U);
            // Text is needed on both sides of the gap, and for "no article" a space right after
            // it, because wholeSentence cuts four characters there.
            ASSERT_THAT(row[0], testing::MatchesRegex(row[1] == "no article" ? "[^_]+___ [^_]+" : "[^_]+___[^_]+"));
            EXPECT_EQ((std::set{row[1], row[2], row[3]}.size()), 3U);
            EXPECT_TRUE(subject.mayShowTheAnswer || !showsWords(row[0], row[1]));
            // rowOnScreen takes the first match, so a repeated sentence could return the wrong
            // answer.
            EXPECT_TRUE(gapped.insert(row[0]).second);
            sentences.push_back(wholeSentence(row));
            options.insert(options.end(), row.begin() + 1, row.begin() + 4);
        }
        EXPECT_GE(table.size(), 120U);

        Player player{subject.game};
        // Lets the first question run out, so that its rule is on screen to be measured along with
        // the sentence and options.
        player.wait(intro + 30s);
        EXPECT_THAT(textsDrawnBelow(20, player, "tf_text", sentences), IsEmpty());
        EXPECT_THAT(textsDrawnBelow(20, player, "tf_word", options), IsEmpty());
        EXPECT_THAT(textsDrawnBelow(16, player, "tf_rule", testLibrary().column(subject.table, 4)), IsEmpty());
    }
}

} // namespace
} // namespace quorbix
