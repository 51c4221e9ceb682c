/*
 * Shows a word, opens gaps in it and fills them from the on-screen keys. PRO blanks the whole word
 * and asks its gaps in an order of its own, while EASY blanks two letters. playWord carries a word
 * from the first look to the start of the next one, so the tests just choose the waits before it
 * and the number of wrong keys. The clock already runs while the whole word is on show.
 */
#include "games/spelling/speller.hpp"
#include "ui/text.hpp"

namespace quorbix {
namespace {

constexpr Millis bar = 750ms;

void pressKey(Player& player, char letter) {
    // Keys are numbered along the rows from btn2, so Q is 0 + 2 and M is 25 + 2, btn27.
    player.tap(numbered("mcLetters/btn", std::string_view{"QWERTYUIOPASDFGHJKLZXCVBNM"}.find(letter) + 2));
}

/// PRO numbers the gap that it asks, and EASY asks the leftmost.
std::size_t askedGap(const Player& player) {
    return player.shows("count") ? std::stoul(player.text("count")) - 1 : player.text("tf_word").find('_');
}

/// Plays a word, with so many wrong keys first, and tells how many gaps it had.
int playWord(Player& player, int mistakes = 0) {
    // Has to be read before btnTap, which opens the gaps.
    const std::string word = player.text("tf_word");
    EXPECT_FALSE(player.shows("mcLetters"));
    player.tap("btnTap");
    const auto gaps = static_cast<int>(std::ranges::count(player.text("tf_word"), '_'));
    // Q is a wrong key for each letter but Q itself, where Z takes its place. A wrong key leaves
    // the gap open, so the loop below still presses one right key for each gap.
    for (int i = 0; i < mistakes; ++i) pressKey(player, word[askedGap(player)] == 'Q' ? 'Z' : 'Q');
    if (player.state() == "over") return gaps;

    // The asked gap moves on after a right key, so it is looked up anew each time.
    for (int i = 0; i < gaps; ++i) pressKey(player, word[askedGap(player)]);
    EXPECT_EQ(player.text("tf_word"), word);
    EXPECT_THAT(player.cutTexts(), testing::IsEmpty());
    pressKey(player, 'Q'); // too late to count
    player.wait(350ms + bar);
    return gaps;
}

TEST(SpellingGaps, WordsGrowLongerAndPayTheirLettersAndSeconds) {
    for (const auto& [game, words] : {std::pair{Game::SpellingGapsPro, 8}, {Game::SpellingGapsEasy, 10}}) {
        Player player{game};
        player.wait(bar);
        std::vector<int> lengths;
        int points = 0;
        for (int i = 0; i < words; ++i) {
            lengths.push_back(static_cast<int>(player.text("tf_word").size()));
            player.wait(3500ms);
            const int gaps = playWord(player);
            EXPECT_EQ(gaps, game == Game::SpellingGapsPro ? lengths.back() : 2);
            // 3.5 s take three whole seconds off 90, so a word in EASY pays 20 + 87 = 107.
            points += 10 * gaps + 87;
        }
        EXPECT_TRUE(std::ranges::is_sorted(lengths));
        EXPECT_EQ(player.state(), "over");
        EXPECT_EQ(player.score(), points);
    }
}

TEST(SpellingGaps, WrongKeysAndTimeOutsCostPointsAndHearts) {
    Player player{Game::SpellingGapsEasy};
    player.wait(bar);
    playWord(player, 1);
    player.wait(90s + bar);
    EXPECT_EQ(player.text("tf_round"), "3/10");
    playWord(player, 3);
    EXPECT_EQ(player.state(), "over");
    // Hearts went to four wrong keys and one time out, but points to the keys alone: 110 - 100
    // leaves 10.
    EXPECT_EQ(player.score(), 110 - 4 * 25);
}

TEST(SpellingGaps, RelaxTakesNoHeartsButItsHiddenClockStillEndsAWord) {
    Player player{Game::SpellingGapsPro, {.relax = true}};
    player.wait(bar + 90s + bar);
    EXPECT_EQ(player.text("tf_round"), "2/8");
    EXPECT_FALSE(player.shows("tf_current") || player.shows("tf_score") || player.shows("l0"));
    // Fourteen wrong keys in all, far more than five hearts would allow.
    for (int i = 1; i < 8; ++i) playWord(player, 2);
    EXPECT_EQ(player.text("tf_score"), "-");
}

TEST(SpellingGaps, EveryDealOfProAllowsItsTopChallenge) {
    // PRO pays by the letter, so the lengths that a seed deals decide how many points can be had.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        EXPECT_TRUE(winsTopChallenge(
            Game::SpellingGapsPro, [](Player& player) { playWord(player); }, seed))
            << seed;
    }
}

TEST(SpellingGaps, TopChallengesAreWonAtSevenSecondsAWordInProAndWithinOneInEasy) {
    // EASY's 1100 is ten words of 2 × 10 + 90: a word that lets its clock tick once falls one point short.
    struct Case {
        Game game;
        Millis pace;
        Millis lastPace;
        bool wins;
    };
    for (const Case& test : {Case{Game::SpellingGapsPro, 7000ms, 7000ms, true},
                             {Game::SpellingGapsEasy, 700ms, 700ms, true},
                             {Game::SpellingGapsEasy, 700ms, 1100ms, false}}) {
        int words = 0;
        const bool won = winsTopChallenge(test.game, [&](Player& player) {
            // winsTopChallenge has waited 1 s, which is 250 ms more than the bar, so the first
            // word is answered at 950 ms, just inside its first second.
            player.wait(player.text("tf_round") == "10/10" ? test.lastPace : test.pace);
            if (!player.shows("btnTap")) return;
            playWord(player);
            ++words;
        });
        EXPECT_EQ(won, test.wins) << numberOf(test.game) << " " << test.lastPace.count();
        // The lost game must be played to its last word too, so that it is lost by points and not
        // by an early end.
        EXPECT_EQ(words, test.game == Game::SpellingGapsPro ? 8 : 10);
    }
}

} // namespace
} // namespace quorbix
