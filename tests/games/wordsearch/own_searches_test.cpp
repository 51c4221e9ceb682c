/*
 * Tests three word searches that differ in what a find is worth and in what ends the game: a
 * themed list with a bonus, an endless board that refills against a clock, and a round that shows
 * one word at a time. The tests read words and lines from the screen and replay them as drags. On
 * the endless board the letters change after a find, so lines must be read again for every word
 * there.
 */
#include "search_player.hpp"
#include "shell/app_shell.hpp"

namespace quorbix {
namespace {

using namespace testing;

PlayerOptions inLanguage(int language) { return {.stores = {{"language", {{"currentLang", language}}}}}; }

TEST(ThemeSearch, AllWordsWinTheBonus) {
    constexpr int greek = 19;
    Player player{Game::WordSearch, inLanguage(greek)};
    player.wait(10s);
    // In UTF-8 the Greek capitals from alpha to omega all start with the byte CE, so this shows
    // that the board follows the chosen language.
    for (const auto& [cell, letter] : shownCells(player)) EXPECT_THAT(letter.text, StartsWith("\xCE"));
    player.tap("btnHint");
    findWords(player, listedWords(player));
    EXPECT_EQ(player.waitForState("over"), 500ms);
    // Twelve words at 25 make 300; the bonus of 300 loses 10 for the seconds waited and 15 for the
    // hint, which gives 575.
    EXPECT_EQ(player.score(), 12 * 25 + 300 - 10 - 15);
}

TEST(ThemeSearch, ExitHandsOverThePointsWithoutTheBonus) {
    Player player{Game::WordSearch};
    findWord(player, listedWords(player).at(0));
    player.tap("btnExit");
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 25);
}

TEST(WsUnlimited, FiveWordsStayOnTheBoardAndLateOnesEarnTwoSeconds) {
    Player player{Game::WsUnlimited};
    std::int64_t letters = 0;
    Seconds time = 90s;
    for (std::size_t number = 1; number <= 32; ++number) {
        const std::vector<std::string> words = listedWords(player);
        const auto lines = shownLines(player);
        ASSERT_EQ(words.size(), 5U);
        for (const std::string& word : words) ASSERT_TRUE(lines.contains(word)) << word;

        // The index runs from 0 to 3, so the fifth word is never taken and must still close the
        // list after each find.
        const std::string& word = words[number % 4];
        player.drag(lines.find(word)->second);
        letters += std::ssize(word);
        // The first 29 finds add a second per letter, and from the 30th on each adds just two.
        time += number < 30 ? Seconds{word.size()} : 2s;
        EXPECT_EQ(listedWords(player).back(), words.back());
    }
    // No time passes between the drags, so the wait lasts the whole clock: 90 s plus all that was
    // earned.
    EXPECT_EQ(player.waitForState("over", 400s), time);
    EXPECT_EQ(player.score(), 10 * letters);
}

TEST(WsUnlimited, AFoundWordsLineGoesWhenItsLettersChange) {
    Player player{Game::WsUnlimited};
    // Leads from a stroke's end back to its cell. This works because shownLines takes its points
    // from the same cell centres, so they compare equal.
    const auto cellAt = [](const std::map<Cell, NodeView>& cells, Point centre) {
        return std::ranges::find(cells, centre, [](const auto& cell) { return cell.second.centre(); })->first;
    };
    // The letters under each line on show, as they stood when its word was found.
    std::vector<std::map<Cell, std::string>> marked;
    int linesThatStayed = 0;
    constexpr int finds = 12;
    for (int find = 1; find <= finds; ++find) {
        const std::map<Cell, NodeView> cells = shownCells(player);
        const Stroke stroke = strokeFor(player, listedWords(player).front());
        std::map<Cell, std::string>& letters = marked.emplace_back();
        for (const Cell cell : SearchLine{cellAt(cells, stroke.front()), cellAt(cells, stroke.back())}.cells())
            letters[cell] = cells.at(cell).text;
        player.drag(stroke);

        const std::map<Cell, NodeView> shown = shownCells(player);
        const auto changed = [&shown](const std::map<Cell, std::string>& under) {
            return std::ranges::any_of(under,
                                       [&shown](const auto& cell) { return shown.at(cell.first).text != cell.second; });
        };
        // The newest line has to be judged before the erasing below, which may remove it and leave
        // another one at the back.
        linesThatStayed += changed(marked.back()) ? 0 : 1;
        std::erase_if(marked, changed);
        EXPECT_EQ(player.nodes("kept/line").size(), marked.size()) << "after find " << find;
    }
    // Both ways were played: some finds changed letters under their own line, and some left them all.
    EXPECT_THAT(linesThatStayed, AllOf(Gt(0), Lt(finds)));
}

TEST(WsUnlimited, ChallengeWatchesTheScore) {
    Player player;
    // At 10 points a letter, a word of three letters already reaches the target of 30.
    player.shell().startChallenge({.id = 900, .game = Game::WsUnlimited, .target = 30, .reward = 5});
    player.waitForState("g3");
    findWord(player, listedWords(player).at(0));
    EXPECT_LE(player.waitForState("menu"), 250ms);
}

TEST(OneByOne, WordIsWorthFiftyLessItsSecondsButAtLeastTen) {
    constexpr int turkish = 18;
    Player player{Game::OneByOne, inLanguage(turkish)};
    // Only whole seconds count, and fractions do not carry over to the next word: 3900 ms leaves
    // 47, the two waits of 900 ms leave 50 each, and 60 s stops at 10. With the six instant finds
    // that makes eight fifties.
    for (const Millis thought : {3900ms, 900ms, 900ms, 60000ms, 0ms, 0ms, 0ms, 0ms, 0ms, 0ms}) {
        player.wait(thought);
        findWord(player, withoutBlanks(player.text("mcWord")));
    }
    player.waitForState("over");
    EXPECT_EQ(player.score(), 47 + 10 + 8 * 50);
}

TEST(OneByOne, OnlyTheShownWordCountsAndTheExitRecordsNothing) {
    Player player{Game::OneByOne};
    const std::string shown = withoutBlanks(player.text("mcWord"));
    for (const auto& [reading, stroke] : shownLines(player)) {
        // Drags everything else the board can spell, in all directions, and the counter must not
        // move.
        if (reading != shown) player.drag(stroke);
    }
    EXPECT_EQ(player.text("tf_count"), "1/10");
    findWord(player, shown);
    player.tap("btnExit");
    EXPECT_EQ(player.state(), "menu");
    EXPECT_EQ(player.storedNumber("quorbixes", "g39"), 0);
}

} // namespace
} // namespace quorbix
