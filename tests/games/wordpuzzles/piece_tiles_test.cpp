/*
 * Plays the three games built on piece tiles, Broken Sentences, Broken Words and Prepositions
 * Test, and checks scoring, lives, pauses, relax mode and layout. Helpers read the waiting tiles
 * and the prompt, find the matching row in the library and so learn which tiles to tap and in what
 * order. Most of them need the untouched board of a fresh round, because a placed tile no longer
 * counts as waiting. The tests then tap right or wrong tiles on a simulated clock and compare the
 * score with a sum worked out by hand. The last two tests of puzzles and layout build their pieces
 * straight from the tables.
 */
#include "content/library.hpp"
#include "games/wordpuzzles/piece_puzzles.hpp"
#include "games/wordpuzzles/piece_tiles.hpp"
#include "shell/app_shell.hpp"
#include "support/player.hpp"
#include "support/quiz_player.hpp"
#include "ui/text.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

constexpr Millis intro = 750ms;

std::vector<NodeView> waiting(const Player& player) { return player.nodes("holder/Word"); }
Texts placed(const Player& player) { return textsOf(player.nodes("holder2/Word")); }

void tapPiece(Player& player, const std::string& text) {
    // An unknown text gives an index equal to the number of tiles, so at() throws instead of
    // tapping something else.
    const std::vector<NodeView> tiles = waiting(player);
    player.tap(tiles.at(std::ranges::find(tiles, text, &NodeView::text) - tiles.begin()));
}

/// Taps a tile with which the text does not begin.
void tapWrong(Player& player, const std::string& text) {
    // At least one waiting tile must not be a beginning of the text, or there is nothing to tap.
    // Shorter beginnings are passed over too, since a cut word might accept them.
    const std::vector<NodeView> tiles = waiting(player);
    player.tap(*std::ranges::find_if(tiles, [&](const NodeView& tile) { return !text.starts_with(tile.text); }));
}

// Identifies the sentence by comparing its pieces with the tiles in any order. The closing mark is
// a piece of its own: "We are here." becomes WE, ARE, HERE and a full stop. It works only before
// the first tile of the round is placed.
Texts sentenceOnBoard(const Player& player) {
    const Texts tiles = textsOf(waiting(player));
    for (const std::string& row : testLibrary().column("wordpuzzles/sentences")) {
        Texts pieces = split(toUpper(row.substr(0, row.size() - 1)), " ");
        pieces.push_back({row.back()});
        if (std::ranges::is_permutation(pieces, tiles)) return pieces;
    }
    throw std::runtime_error{"the tiles make no sentence"};
}

/// Tells how many taps it took.
int mendSentence(Player& player) {
    Texts pieces = sentenceOnBoard(player);
    // The closing mark is not tapped, because the sentence is complete once its last word is
    // placed. The returned count is therefore the number of words.
    pieces.pop_back();
    for (const std::string& piece : pieces) tapPiece(player, piece);
    return static_cast<int>(pieces.size());
}

std::string definedWord(const Player& player) {
    const Table table = testLibrary().table("common/definitions");
    const std::string shown = player.text("mcHelp/tf");
    // The prompt shows the definition in capitals, so the table's second column is raised to match
    // before the word in the first column is taken.
    return toUpper(std::ranges::find(table, shown, [](const Row& row) { return toUpper(row[1]); })->at(0));
}

/// The cuts are not known, so a tile is taken only if the other tiles can finish the word after it.
std::optional<Texts> cutsOf(const std::string& rest, const Texts& tiles) {
    // Nothing left to spell means success. The empty list returned here is filled from the back as
    // the calls return, each putting its own tile in front.
    if (rest.empty()) return Texts{};
    for (const std::string& tile : tiles) {
        // A single letter is accepted only as the end of the word. For CANDLE with the tiles CAN,
        // CA and NDLE, CAN leaves DLE, which no tile begins, so the loop goes on to CA and then
        // NDLE.
        if (!rest.starts_with(tile) || (tile.size() == 1 && rest.size() > 1)) continue;
        if (auto cuts = cutsOf(rest.substr(tile.size()), tiles)) {
            cuts->insert(cuts->begin(), tile);
            return cuts;
        }
    }
    return std::nullopt;
}

// The tiles must still be complete: value() throws if they cannot spell the defined word.
Texts wordPieces(const Player& player) { return cutsOf(definedWord(player), textsOf(waiting(player))).value(); }

/// The sentence with every gap filled.
std::string filledIn(std::string sentence, const std::string& answer) {
    // The search resumes behind the inserted answer, so inserted text is not searched again. "HE
    // SAT __ IT" with ON becomes "HE SAT ON IT".
    for (std::size_t at = 0; (at = sentence.find("__", at)) != std::string::npos; at += answer.size())
        sentence.replace(at, 2, answer);
    return sentence;
}

std::string missingWord(const Player& player) {
    const std::string shown = player.text("mcHelp/tf");
    for (Row row : testLibrary().table("wordpuzzles/prepositions")) {
        // The answer is taken first, then the row's own copy of the sentence is filled in. The
        // table marks the gap with three underscores and the screen with two, so both are compared
        // in their filled form.
        std::string answer = toUpper(row[1]);
        if (filledIn(shown, answer) == toUpper(row[0].replace(row[0].find("___"), 3, row[1]))) return answer;
    }
    throw std::runtime_error{"unknown sentence"};
}

TEST(BrokenSentences, EveryTapButTheLastScoresAndTheSecondsLeftArePaid) {
    Player player{Game::BrokenSentences};
    player.wait(intro);
    int taps = 0;
    for (int round = 1; round <= 10; ++round) {
        EXPECT_EQ(player.text("tf_round"), "ROUND " + std::to_string(round) + "/10");
        player.wait(2s);
        taps += mendSentence(player);
    }
    EXPECT_EQ(player.state(), "over");
    // Each word tapped earns 10, and each round pays the 148 seconds left of 150 after the wait of
    // 2.
    EXPECT_EQ(player.score(), 10 * taps + 10 * 148);
}

TEST(BrokenSentences, AFaultlessReaderWinsTheTopChallenge) {
    // The reader's pace is fixed: a sentence of six words takes 4 s plus 6 times 0.7 s, or 8.2 s.
    // If the challenge cannot be won at this pace, the last expectation fails.
    constexpr Millis readingTime = 4s;
    constexpr Millis tapTime = 700ms;
    const Challenge top = topChallenge(Game::BrokenSentences);
    Player player;
    player.shell().startChallenge(top);
    player.waitForState("g47");
    player.wait(intro);
    while (player.state() == "g47") {
        const Texts pieces = sentenceOnBoard(player);
        player.wait(readingTime);
        // The state is checked before each tap, since the challenge can end in the middle of a
        // sentence and leave no tiles to tap. The bound leaves out the closing mark.
        for (std::size_t i = 0; i + 1 < pieces.size() && player.state() == "g47"; ++i) {
            tapPiece(player, pieces[i]);
            player.wait(tapTime);
        }
    }
    EXPECT_TRUE(player.shell().challenges.isFinished(top.id));
}

TEST(BrokenSentences, TheClockEndsNothingAndTheTenthWrongTapEndsTheGame) {
    Player player{Game::BrokenSentences};
    // The wait is longer than the 150 seconds of a round, so the clock stands at 0 and the help is
    // shown, yet the sentence can still be mended.
    player.wait(intro + 200s);
    EXPECT_EQ(player.text("tf_limit"), "0");
    EXPECT_TRUE(player.shows("mcHelp"));
    const int taps = mendSentence(player);
    EXPECT_FALSE(player.shows("mcHelp"));
    EXPECT_EQ(player.text("tf_limit"), "150");

    const std::string first = sentenceOnBoard(player).front();
    for (int i = 0; i < 9; ++i) tapWrong(player, first);
    EXPECT_EQ(player.text("tf_lives"), "1");
    // Empties the list of sounds, so that the check below hears only what the tenth wrong tap
    // plays.
    player.sounds();
    tapWrong(player, first);
    EXPECT_THAT(player.sounds(), testing::Contains(Sound::Broken_wrong));
    EXPECT_EQ(player.state(), "over");
    // Ten wrong taps cost 5 each. The first round pays no seconds because its clock had run out.
    EXPECT_EQ(player.score(), 10 * taps - 50);
}

TEST(BrokenSentences, RelaxWaitsForNextAndHandsOverNothing) {
    Player player{Game::BrokenSentences, {.relax = true}};
    player.wait(intro);
    EXPECT_FALSE(player.shows("tf_score") || player.shows("tf_limit") || player.shows("tf_lives"));
    for (int round = 1; round <= 10; ++round) {
        const Texts sentence = sentenceOnBoard(player);
        tapWrong(player, sentence.front());
        mendSentence(player);
        // The row includes the closing mark, though it was not tapped, and has no trace of the
        // wrong tile.
        EXPECT_EQ(placed(player), sentence);
        EXPECT_EQ(player.text("btnNext"), round < 10 ? "NEXT" : "FINISH");
        player.tap("btnNext");
    }
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 0);
}

TEST(BrokenSentences, ColorToggleRestsWhileItTurnsAndLastsOneRound) {
    Player player{Game::BrokenSentences};
    player.wait(intro);
    // Taps fall at 0, 175, 200 and 400 ms. The first turns the tiles plain, the second comes while
    // they still turn and is ignored, the third brings the colors back and the fourth takes them
    // away. The next round must start colored again.
    for (const auto& [pause, look] : {std::pair{175ms, "plain"}, {25ms, "plain"}, {200ms, "colored"}, {0ms, "plain"}}) {
        player.tap("btnBc");
        EXPECT_EQ(player.node("Word").look, look);
        player.wait(pause);
    }
    mendSentence(player);
    EXPECT_EQ(player.node("Word").look, "colored");
}

TEST(BrokenWords, PiecesScoreTwoAndAHintCostsFifteenSeconds) {
    Player player{Game::BrokenWords};
    player.wait(intro);
    int points = 0;
    for (int round = 1; round <= 10; ++round) {
        const Texts pieces = wordPieces(player);
        player.tap("btnHint");
        EXPECT_THAT(placed(player), ElementsAre(pieces.front()));
        EXPECT_FALSE(player.shows("btnHint"));
        for (std::size_t i = 1; i < pieces.size(); ++i) tapPiece(player, pieces[i]);
        // The word is complete but tiles are left over. A tap on one of them during the pause must
        // cost no life.
        player.tap(waiting(player).front());
        EXPECT_EQ(player.text("tf_lives"), "10") << "taps are locked in the pause";

        // The hinted piece earns nothing and the others 2 each. The 105 is the bonus for the
        // seconds left once the hint has taken its 15.
        points += 2 * (static_cast<int>(pieces.size()) - 1) + 105;
        player.wait(200ms);
    }
    EXPECT_EQ(player.state(), "over");
    // The clock keeps its beat, so two of the ten pauses end on a tick.
    EXPECT_EQ(player.score(), points - 2);
}

TEST(BrokenWords, LeavingInThePauseForfeitsTheBonus) {
    Player player{Game::BrokenWords};
    player.wait(intro);
    const Texts pieces = wordPieces(player);
    tapPiece(player, pieces[0]);
    tapWrong(player, pieces[1]);
    EXPECT_EQ(player.text("tf_lives"), "9");
    for (std::size_t i = 1; i < pieces.size(); ++i) tapPiece(player, pieces[i]);
    player.tap("btnExit");
    // The wait outlasts the 200 ms pause, so a bonus still on its way would show in the score.
    // What remains is 2 for each piece less 1 for the wrong tap.
    player.wait(1s);
    EXPECT_EQ(player.score(), 2 * std::ssize(pieces) - 1);
}

TEST(PrepositionsTest, OnlyTheSecondsLeftScore) {
    Player player{Game::PrepositionsTest};
    player.wait(intro);
    for (int round = 1; round <= 15; ++round) {
        const std::string answer = missingWord(player);
        const std::string sentence = player.text("mcHelp/tf");
        // Together with the 150 ms pause below, a round takes exactly 2 seconds, so each pays 43.
        // The one wrong tap in round 15 costs 5.
        player.wait(1850ms);
        if (round == 15) tapWrong(player, answer);
        tapPiece(player, answer);
        EXPECT_EQ(player.text("mcHelp/tf"), filledIn(sentence, answer));
        player.wait(150ms);
    }
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 15 * 43 - 5);
}

TEST(PrepositionsTest, FiveWrongTapsEndItButNotInRelax) {
    for (const bool relax : {false, true}) {
        Player player{Game::PrepositionsTest, {.relax = relax}};
        player.wait(intro);
        EXPECT_EQ(player.shows("mcPractice"), relax);
        const std::string answer = missingWord(player);
        for (int i = 0; i < 5; ++i) tapWrong(player, answer);
        ASSERT_EQ(player.state(), relax ? "g49" : "over");
        // Without relax the game is over by now and there is no board left to tap.
        if (!relax) continue;
        tapPiece(player, answer);
        EXPECT_EQ(player.waitFor("btnNext"), 150ms);
        EXPECT_THAT(waiting(player), IsEmpty());
    }
}

TEST(PieceTiles, TheLastRoundIsGoneBeforeTheNextCanBeTouched) {
    // Pairs a game with the pause after its solved round and with a function that lists the taps.
    // Lambdas fit the plain function pointer because they capture nothing.
    struct Case {
        Game game;
        Millis pause;
        /// The pieces that a round takes, in order.
        Texts (*taps)(const Player&);
    };
    const std::array cases{
        Case{Game::BrokenSentences, 0ms,
             [](const Player& player) {
                 Texts pieces = sentenceOnBoard(player);
                 pieces.pop_back();
                 return pieces;
             }},
        Case{Game::BrokenWords, 200ms, wordPieces},
        Case{Game::PrepositionsTest, 150ms, [](const Player& player) { return Texts{missingWord(player)}; }},
    };
    for (const Case& game : cases) {
        SCOPED_TRACE(entryOf(game.game).title);
        Player player{game.game};
        player.wait(intro);
        for (const std::string& piece : game.taps(player)) tapPiece(player, piece);
        player.wait(game.pause);
        EXPECT_THAT(player.text("tf_round"), testing::StartsWith("ROUND 2/"));

        const std::string first = game.taps(player).front();
        tapPiece(player, first);
        EXPECT_THAT(placed(player), ElementsAre(first));
        // "Word" matches the tiles of both holders. With one tile placed, the total must be the
        // waiting ones plus one; tiles left from round 1 would raise it.
        EXPECT_EQ(player.nodes("Word").size(), waiting(player).size() + 1) << "tiles of round 1 still show";
    }
}

TEST(PrepositionsTest, NoSentenceShowsItsAnswerUntilItIsPlaced) {
    Random random{1};
    Deck<Row> rows{testLibrary().table("wordpuzzles/prepositions"), random};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PiecePuzzle puzzle = missingPreposition(rows, random);
        const std::string& answer = puzzle.expected.at(0);
        // The answer must not stand elsewhere in the prompt, or the sentence would give it away.
        EXPECT_FALSE(showsWords(puzzle.prompt, answer)) << puzzle.prompt;
        EXPECT_EQ(filledIn(puzzle.prompt, answer), puzzle.solvedPrompt);
    }
}

TEST(BrokenSentences, EverySentenceFitsBothAreas) {
    Player player;
    Random random{1};
    Deck<Row> rows{testLibrary().table("wordpuzzles/sentences"), random};
    constexpr Rect area{0, 0, 360, 4 * PieceTiles::lineStep};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Texts pieces = brokenSentence(rows, random).expected;
        // Line breaks depend on the order of the tiles, so each sentence is laid out both solved,
        // as in the target area, and shuffled, as in the source area.
        for (const Texts& order : {pieces, random.shuffled(pieces)}) {
            auto& tiles =
                player.shell().add<PieceTiles>(order, PieceTiles::Layout{.source = area, .textSize = 22}, nullptr);
            // The first child holds the tiles. A tile counts as inside when its centre is.
            for (const auto& tile : tiles.children().front()->children())
                EXPECT_TRUE(area.contains(tile->centre())) << testing::PrintToString(order);
            tiles.remove();
        }
    }
}

} // namespace
} // namespace quorbix
