/*
 * Clears six puzzles with known words and checks the score, then plays a board until no moves are
 * left. The known lists give only the order of the words, so solve finds their cells on copies of
 * the board, and BoardPlayer plays those paths on the screen. Each path fits the board that the
 * one before it leaves, so the moves work only in order.
 */
#include "board_player.hpp"
#include "shell/catalogue.hpp"
#include "ui/text.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

/// The words that each board was made of, in an order that clears it.
constexpr std::array solutions{
    "PENGUIN BEAVER RABBIT CAMEL TURTLE SHEEP MONKEY ZEBRA WHALE MOUSE EAGLE HORSE LION GIRAFFE",
    "HONEY CARROT ORANGE BANANA PEPPER APPLE BUTTER SALAD GRAPE CHEESE ONION PASTA MELON TOMATO",
    "LAMP OVEN STAIRS KITCHEN CHAIR BLANKET CLOCK MIRROR SPOON CANDLE CARPET TOWEL GARDEN TABLE",
    "DESERT SUNSET VALLEY ISLAND OCEAN RIVER GRASS MEADOW FLOWER CLOUD RAINBOW BREEZE RAIN HILL",
    "HOTEL TRAIN CAMERA BEACH CABIN ROAD BOAT STATION TUNNEL TICKET COACH AIRPORT CASTLE BRIDGE",
    "CHORUS TRUMPET PIANO TUNE BALLET MELODY DRUM VIOLIN ORGAN RHYTHM FLUTE SINGER GUITAR STAGE",
};

/// Tries every way of spelling each word, since the wrong tiles may block a later one.
bool solve(const BoardLetters& letters, std::span<const std::string> words, std::vector<BoardPath>& moves,
           BoardPath path = {}) {
    // Running out of words is a success only if no letter is left over.
    if (words.empty()) return letters.filledCells().empty();
    if (path.size() == words.front().size()) {
        BoardLetters rest = letters;
        for (const Cell cell : path) rest.clear(cell);
        rest.fall();
        // Closing a column brings tiles together that were apart, so every empty one must go
        // before the next word is sought.
        while (rest.closeEmptyColumn()) {
        }
        if (!solve(rest, words.subspan(1), moves)) return false;
        // The last word gets here first and each earlier one goes in ahead of it, which leaves the
        // moves in playing order.
        moves.insert(moves.begin(), path);
        return true;
    }
    return std::ranges::any_of(letters.filledCells(), [&](Cell cell) {
        if (letters.at(cell)->letter != words.front()[path.size()] || std::ranges::count(path, cell) > 0) return false;
        if (!path.empty() && !reaches(LetterReach::Neighbour, path.back(), cell)) return false;
        BoardPath longer = path;
        longer.push_back(cell);
        return solve(letters, words, moves, longer);
    });
}

TEST(ZuZaduvuve, EveryPuzzleCanBeClearedForItsBonus) {
    // The number goes up as each puzzle is fetched, so the six boards are games 70 to 75.
    for (int number = 70; const char* solution : solutions) {
        SCOPED_TRACE(number);
        BoardPlayer player{*gameByNumber(number++)};
        EXPECT_EQ(player.text("lvlInfo/info/tf"), "FAIR PLAY!");
        EXPECT_EQ(std::ranges::count(player.picture(), '2'), 5);
        std::vector<BoardPath> moves;
        ASSERT_TRUE(solve(player.letters(), split(solution, " "), moves));

        int total = 1000;
        for (const BoardPath& path : moves) total += player.play(path);
        player.waitFor("mcComplete");
        player.tap("btnEnd");
        EXPECT_EQ(player.score(), total);
    }
}

TEST(ZuZaduvuve, ExitAndNoMovesButtonBothHandOverThePoints) {
    BoardPlayer player{Game::ZuZaduvuve2};
    const int first = player.play(player.findWord());
    player.tap("btnExit");
    EXPECT_EQ(player.score(), first);

    player.open(Game::ZuZaduvuve2);
    EXPECT_EQ(player.text("tf_best"), std::to_string(first));
    // The list of played words outlives open, so the first word can come back only through
    // findLongWord's fallback.
    int total = 0;
    while (!player.shows("btnScoreNoMoves")) total += player.play(player.findLongWord());
    player.waitFor("mcComplete");
    player.tap("btnBoard");
    player.tap("btnScoreNoMoves");
    EXPECT_EQ(player.score(), total);
}

} // namespace
} // namespace quorbix
