#include "games/quiz/games.hpp"

#include "games/quiz/find_pairs.hpp"
#include "games/quiz/trivia_quiz.hpp"

namespace quorbix {

namespace {

constexpr TriviaRules valentine{
    .table = "quiz/valentine",
    .clock = 180s,
    .colors = {Color{0xD23F72}, Color{0x92204D}},
    .ornaments = {"🌹", "💌"},
    .hasMute = true,
    .marksInRelax = false,
};

constexpr TriviaRules easter{
    .table = "quiz/easter",
    .clock = 300s,
    .colors = {Color{0x3B9150}, Color{0x1F6A4A}},
    .ornaments = {"🐣", "🌷"},
};

constexpr TriviaRules halloween{
    .table = "quiz/halloween",
    .clock = 240s,
    .optionTextSize = 24,
    .colors = {Color{0x33205C}, Color{0xB8500F}},
    .ornaments = {"🎃", "👻"},
};

constexpr TriviaRules christmas{
    .table = "quiz/christmas",
    .maxLevels = 15,
    .clock = 240s,
    .optionTextSize = 24,
    .colors = {Color{0x17603A}, Color{0x0E3D33}},
    .ornaments = {"🎅", "⛄"},
};

} // namespace

void addQuizGames(GameList& list) {
    list.add<TriviaQuiz>(Game::ValentinesQuiz, valentine);
    list.add<TriviaQuiz>(Game::EasterQuiz, easter);
    list.add<TriviaQuiz>(Game::HalloweenQuiz, halloween);
    list.add<TriviaQuiz>(Game::XmasQuiz, christmas);
    list.add<FindPairs>(Game::FindPairs);
}

} // namespace quorbix
