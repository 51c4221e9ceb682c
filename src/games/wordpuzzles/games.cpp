/*
 * Sets the rules and looks of nine word games as constants and enters them in the game list. Three
 * games run on PieceTileEngine and three on Unscramble, so those differ only in the constant
 * passed along; the other three bring their own class. A field left out of a constant takes the
 * default of its struct, so a change to a default reaches these games too.
 */
#include "games/wordpuzzles/games.hpp"

#include "games/wordpuzzles/anagrams.hpp"
#include "games/wordpuzzles/piece_tile_engine.hpp"
#include "games/wordpuzzles/unscramble.hpp"
#include "games/wordpuzzles/word_hunt.hpp"
#include "games/wordpuzzles/word_link.hpp"

namespace quorbix {

namespace {

// The last piece falls in by itself and pays nothing: a sentence of seven pieces takes six taps
// and brings 60 points. Having advice also means that no prompt is shown.
constexpr PieceTileRules brokenSentences{
    .table = "wordpuzzles/sentences",
    .makePuzzle = brokenSentence,
    .clock = 150s,
    .rightPoints = 10,
    .placesLastPiece = true,
    .look = {.advice = "Tap the words below in the right order to mend the sentence.",
             .answerLines = 4,
             .textSize = 22},
};

// Entries under four characters are dropped, since cutting takes two or three at a time and a
// shorter one could end up as a single piece.
constexpr PieceTileRules brokenWords{
    .table = "common/definitions",
    .shortestEntry = 4,
    .makePuzzle = brokenWord,
    .clock = 120s,
    .rightPoints = 2,
    .wrongCost = 1,
    .pause = 200ms,
    .hasHint = true,
    .look = {.answerLines = 2, .textSize = 30},
};

// Each round expects just one piece, so one right tap ends it. With no rightPoints, only the
// seconds left are paid, and a slip costs the default of 5.
constexpr PieceTileRules prepositions{
    .table = "wordpuzzles/prepositions",
    .makePuzzle = missingPreposition,
    .rounds = 15,
    .lives = 5,
    .clock = 45s,
    .shakeFrames = 10,
    .pause = 150ms,
    .look = {.answerLines = 1, .textSize = 34, .centresSource = true, .hasPracticeBadge = true},
};

constexpr UnscrambleTopic animals{
    .table = "common/animals",
    .caption = "SPELL AN ANIMAL",
    .sky = {Color{0xFFF1C2}, Color{0xFFCF87}},
    .ground = Color{0xA9B548},
    .pictures = {"🦒", "🐘", "🦓", "🐒"},
};

constexpr UnscrambleTopic fruitsAndVeggies{
    .table = "wordpuzzles/fruits_and_vegetables",
    .caption = "SPELL A FRUIT OR VEGGIE",
    .sky = {Color{0xF1FBE4}, Color{0xD3F0C0}},
    .ground = Color{0x6DBB5A},
    .pictures = {"🍍", "🥕", "🍇", "🍅"},
};

constexpr UnscrambleTopic countries{
    .table = "common/countries",
    .caption = "SPELL A COUNTRY",
    .sky = {Color{0xE6F6FF}, Color{0xB5E0FF}},
    .ground = Color{0x5FB88F},
    .pictures = {"🗽", "🏰", "🌍", "🗼"},
};

} // namespace

void addWordPuzzleGames(GameList& list) {
    list.add<PieceTileEngine>(Game::BrokenSentences, brokenSentences);
    list.add<PieceTileEngine>(Game::BrokenWords, brokenWords);
    list.add<PieceTileEngine>(Game::PrepositionsTest, prepositions);
    list.add<Anagrams>(Game::Anagrams);
    list.add<Unscramble>(Game::WsAnimals, animals);
    list.add<Unscramble>(Game::WsFruitsAndVeggies, fruitsAndVeggies);
    list.add<Unscramble>(Game::WsCountries, countries);
    list.add<WordHunt>(Game::WordHunt);
    list.add<WordLink>(Game::WordLink);
}

} // namespace quorbix
