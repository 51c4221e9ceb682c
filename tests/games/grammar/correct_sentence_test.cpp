/*
 * Plays the GrammarTest game, where one of two sentences must be picked as correct, and checks its
 * clock, its mistakes and the marking of words. choose finds the right option by looking the text
 * up in the first column of the table and then taps it or the other. That lookup depends on no
 * sentence appearing in both columns, which the last test makes sure of.
 */
#include "content/library.hpp"
#include "games/grammar/sentence_card.hpp"
#include "support/quiz_player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

constexpr std::string_view table = "grammar/corrections";

void choose(Player& player, bool rightly) {
    player.wait(500ms);
    const bool firstIsRight = std::ranges::count(testLibrary().column(table), player.text("o1")) > 0;
    // Equal flags mean the first option: if it is right and a mistake is wanted, o2 is tapped.
    player.tap(firstIsRight == rightly ? "o1" : "o2");
    if (player.state() != "over") {
        // The mark sits on the correct sentence whichever was tapped.
        EXPECT_EQ(player.node(firstIsRight ? "t1" : "t2").look, "right");
    }
}

TEST(GrammarTest, TenRightAnswersScoreTheirSeconds) {
    Player player{Game::GrammarTest};
    player.wait(750ms);
    for (int question = 0; question < 10; ++question) {
        player.tap("o1"); // still fading in
        player.wait(Seconds{question});
        choose(player, true);
        player.tap("o2");
        player.wait(2s);
        player.tap("btnNext");
    }
    // Each answer is worth 60 less the seconds waited, and 0 to 9 add up to 45. Neither the fade
    // nor the 2 seconds after an answer are charged, and the taps at those times do nothing.
    EXPECT_EQ(player.score(), 600 - 45);
}

TEST(GrammarTest, QuestionOutlastsItsClockAndTheThirdMistakeEndsTheGame) {
    Player player{Game::GrammarTest};
    player.wait(70s);
    for (const bool rightly : {true, false, true, false}) {
        choose(player, rightly);
        player.tap("btnNext");
    }
    choose(player, false);
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 30);
}

TEST(GrammarTest, RelaxAsksAllTenWhateverTheAnswers) {
    Player player{Game::GrammarTest, {.relax = true}};
    player.wait(750ms);
    EXPECT_FALSE(player.shows("mcTimer") || player.shows("tf_score") || player.shows("l1"));
    for (int question = 0; question < 10; ++question) {
        choose(player, false);
        player.tap("btnNext");
    }
    EXPECT_EQ(player.state(), "over");
}

TEST(GrammarTest, VerdictPointsAtTheWordsThatDiffer) {
    struct Case {
        std::string_view sentence, other, marked;
    };
    // The mark covers what lies between the words shared at the start and at the end. If the
    // sentence just lacks a word, nothing lies between, so the neighbours are marked: both in "is
    // doctor.", but one in "is raining.", where the gap is at the front. In "had had" the shared
    // parts must not claim the same word twice.
    for (const Case& use :
         {Case{"She likes tea.", "She like tea.", "likes"}, Case{"Where is he now?", "Where he is now?", "is he"},
          Case{"I saw two mice.", "I saw two mouses.", "mice."}, Case{"He is doctor.", "He is a doctor.", "is doctor."},
          Case{"We had had enough.", "We had enough.", "had"}, Case{"is raining.", "It is raining.", "is"}}) {
        const auto [from, to] = differingWords(use.sentence, use.other);
        EXPECT_EQ(use.sentence.substr(from, to - from), use.marked);
    }
}

TEST(GrammarTest, SentencesAreAllDifferentAndFitAtFullSize) {
    std::vector<std::string> sentences = testLibrary().column(table);
    EXPECT_GE(sentences.size(), 286U);
    std::ranges::copy(testLibrary().column(table, 1), std::back_inserter(sentences));
    EXPECT_EQ(std::set(sentences.begin(), sentences.end()).size(), sentences.size());
    Player player{Game::GrammarTest};
    player.wait(750ms);
    EXPECT_THAT(textsDrawnBelow(24, player, "tf_word", sentences), testing::IsEmpty());
}

} // namespace
} // namespace quorbix
