/*
 * Plays Anagrams through a simulated player and checks rounds, scores, refusals and draining
 * slots. The tests look up the shown word in the library's table to learn which words can be
 * found, then spell them on the letter keys. The intro has to pass before the first tap.
 */
#include "content/library.hpp"
#include "support/player.hpp"
#include "ui/text.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

constexpr Millis intro = 750ms;

Row answers(const Player& player) {
    const std::string shown = toLower(player.text("mainWord"));
    // The set is a copy, so erasing the shown word leaves the table intact, and what remains are
    // the answers.
    for (Row set : testLibrary().table("wordpuzzles/anagrams"))
        if (std::erase(set, shown) > 0) return set;
    throw std::runtime_error{"unknown word"};
}

void spell(Player& player, const std::string& word) {
    for (const char letter : toUpper(word)) {
        // The keys are read anew for each letter because a tap can change their alpha; a double
        // letter thus needs a second key still at 1.
        const std::vector<NodeView> keys = player.nodesStarting("keyB/letter");
        player.tap(
            *std::ranges::find_if(keys, [&](const NodeView& key) { return key.alpha == 1 && key.text[0] == letter; }));
    }
}

TEST(Anagrams, SixRoundsWhoseSlotsDrainOnlyWhileActive) {
    for (const bool relax : {false, true}) {
        Player player{Game::Anagrams, {.relax = relax}};
        player.wait(intro);
        EXPECT_EQ(player.shows("tf_score") || player.shows("slot1/score"), !relax);
        int points = 0;
        for (const std::size_t length : {4, 4, 5, 5, 6, 6}) {
            EXPECT_EQ(player.text("mainWord").size(), length);
            EXPECT_FALSE(player.shows("btnNext"));
            int slot = 0;
            for (const std::string& word : answers(player)) {
                player.wait(2s);
                player.tap("btnShuffle");
                spell(player, word);
                // Slot 1 is worth 120 and slot 2 150, less one point for each of the 2 seconds
                // waited. Relax takes nothing off.
                points += 90 + 30 * ++slot - (relax ? 0 : 2);
            }
        }
        EXPECT_EQ(player.state(), "over");
        EXPECT_EQ(player.score(), points);
    }
}

TEST(Anagrams, RefusesRepeatsAndStrangersUntilTheyAreErased) {
    Player player{Game::Anagrams};
    player.wait(intro);
    const std::string first = answers(player).front();
    std::string stranger = first;
    while (testLibrary().dictionary().isWord(stranger)) std::ranges::next_permutation(stranger);
    spell(player, first);
    for (const auto& [word, look] :
         {std::pair{first, "already"}, {player.text("mainWord"), "already"}, {stranger, "wrong"}}) {
        spell(player, word);
        EXPECT_EQ(player.node("mcAlready").look, look);
        player.tap("btnErase");
        EXPECT_FALSE(player.shows("mcAlready"));
        // Words of the first round have four letters, so one erase leaves three, and retyping the
        // fourth must bring the refusal back.
        EXPECT_EQ(player.text("slot2/tf"), toUpper(word.substr(0, 3)));
        spell(player, word.substr(3));
        EXPECT_EQ(player.node("slot2").look, "rejected");
        player.tap("btnErase2");
    }
    EXPECT_EQ(player.text("tf_score"), "SCORE: 120");
    player.tap("btnNext");
    EXPECT_EQ(player.text("tf_curr"), "2/6");
}

TEST(Anagrams, ADrainedSlotEndsTheRoundAfterAFindAndElseTheGame) {
    Player player{Game::Anagrams};
    player.wait(intro);
    spell(player, answers(player).front());
    // Slot 2 empties after 150 seconds, but a word was found, so round 2 begins. There slot 1
    // empties after 120 with nothing found.
    player.wait(150s);
    EXPECT_EQ(player.text("tf_curr"), "2/6");
    EXPECT_EQ(player.waitForState("over", 200s), 120s);
    EXPECT_EQ(player.score(), 120);
}

} // namespace
} // namespace quorbix
