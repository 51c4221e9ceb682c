/*
 * Shows a word, hides it and answers three questions about it: its length, one of its letters, and
 * whether a word on show is the same. playWord remembers the word before it is hidden, and
 * rightAnswer works out each answer from it. Points are the seconds left at each right answer, so
 * the tests control them through their waits.
 */
#include "games/spelling/speller.hpp"
#include "ui/text.hpp"

namespace quorbix {
namespace {

std::string rightAnswer(const Player& player, int question, const std::string& word) {
    if (question == 1) return std::to_string(word.size());
    if (question == 3) return player.text("o3/tf_word") == word ? "YES" : "NO";

    const std::array ordinals{"SECOND", "THIRD", "FOURTH", "FIFTH", "SIXTH", "SEVENTH", "EIGHTH", "NINTH", "TENTH"};
    // The fourth word of the question names the place. SECOND has index 0 in the list and is
    // letter 1 of the word, hence the + 1 below.
    const auto* const asked = std::ranges::find(ordinals, split(player.text("o2/tfQ"), " ").at(3));
    return {word.at(static_cast<std::size_t>(asked - ordinals.begin()) + 1)};
}

void answer(Player& player, int question, const std::string& word, bool truly) {
    const std::string right = rightAnswer(player, question, word);
    const std::vector<NodeView> options = player.nodesStarting(numbered("o", question) + "/b");
    // A second option with the same text would make the choice of a wrong answer unclear.
    ASSERT_EQ(std::ranges::count(options, right, &NodeView::text), 1) << word;
    player.tap(*std::ranges::find_if(options, [&](const NodeView& option) { return (option.text == right) == truly; }));
}

/// Plays one word, and goes on to the next.
void playWord(Player& player, bool truly = true) {
    // Must be read before the blocker is tapped, which hides the card.
    const std::string word = player.text("card/tf_word");
    player.tap("blocker");
    EXPECT_FALSE(player.shows("card/tf_word"));
    // A wrong answer may take the last heart in mid word, and then there are no more questions to
    // answer.
    for (int question = 1; question <= 3 && player.state() == "g14"; ++question) answer(player, question, word, truly);
    if (player.state() != "g14") return;
    EXPECT_EQ(player.text("tf_limit"), "COMPLETE");
    player.tap("btnNext");
    player.wait(1s);
}

TEST(WordRecall, SeventyFiveWordsPayTheSecondsLeftWhichRunOnlyInPlay) {
    Player player{Game::SpellingTest};
    player.wait(1s);
    for (int word = 0; word < 75; ++word) {
        // Part of a second costs nothing.
        player.wait(word == 0 ? 20500ms : 500ms);
        playWord(player);
    }
    EXPECT_EQ(player.state(), "over");
    // The first wait leaves 100 of 120 seconds. The 74 half seconds after it would add up to 37 s,
    // but they are not carried from word to word.
    EXPECT_EQ(player.score(), 75 * 3 * 100);
}

TEST(WordRecall, EndsWithTheFifthMistakeOrTheClock) {
    Player player{Game::SpellingTest};
    player.wait(1s);
    playWord(player);
    playWord(player, false);
    EXPECT_EQ(heartsShown(player), 2);
    playWord(player, false);
    EXPECT_EQ(player.state(), "over");
    // The second word takes three hearts and the third the last two: 360 - 125 = 235.
    EXPECT_EQ(player.score(), 3 * 120 - 5 * 25);

    player.open(Game::SpellingTest);
    player.wait(1s + 119s);
    EXPECT_EQ(player.text("blocker/tf_limit"), "+1");
    EXPECT_EQ(player.waitForState("over"), 1s);
}

TEST(WordRecall, TopChallengeIsWonAtSixSecondsAWord) {
    EXPECT_TRUE(winsTopChallenge(Game::SpellingTest, [](Player& player) {
        player.wait(6s);
        if (player.shows("blocker")) playWord(player);
    }));
}

} // namespace
} // namespace quorbix
