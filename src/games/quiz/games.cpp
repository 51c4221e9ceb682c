/*
 * Fills the game list with the quizzes, giving each id the class that plays it and, except for the
 * pairs game, the rules that class needs. The rules are constants fixed at compile time, and they
 * alone tell apart the quizzes that share a class. A field that a block leaves out takes the
 * default of its rules struct, so changing a default reaches just the quizzes that do not name the
 * field.
 */
#include "games/quiz/games.hpp"

#include "games/common/step_quiz.hpp"
#include "games/quiz/definition_quiz.hpp"
#include "games/quiz/find_pairs.hpp"
#include "games/quiz/trivia_quiz.hpp"

namespace quorbix {

namespace {

using enum TriviaRules::RelaxedMark;

// Names no points and no level count, so the defaults of TriviaRules hold: 12 levels, 25 points
// for a right answer and 5 off for a wrong one. Hidden matters in relaxed play alone; otherwise
// the mark stays.
constexpr TriviaRules valentine{
    .table = "quiz/valentine",
    .clock = 180s,
    .colors = {Color{0xD23F72}, Color{0x92204D}},
    .ornaments = {"🌹", "💌"},
    .hasMute = true,
    .markInRelax = Hidden,
};

// With no relaxed mark named, the mark stays in place in relaxed play too.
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
    .markInRelax = ToTheLeft,
};

constexpr TriviaRules christmas{
    .table = "quiz/christmas",
    .maxLevels = 15,
    .clock = 240s,
    .optionTextSize = 24,
    .colors = {Color{0x17603A}, Color{0x0E3D33}},
    .ornaments = {"🎅", "⛄"},
    .markInRelax = ToTheLeft,
};

// Both amounts are named here, so a change of the default points does not reach this quiz.
constexpr TriviaRules movies{
    .table = "quiz/movies",
    .maxLevels = 20,
    .clock = 240s,
    .clockFormat = Clock::Format::TimeText,
    .rightPoints = 20,
    .wrongCost = 10,
    .optionGap = 30,
    .colors = {Color{0x2B1B33}, Color{0x9A1F33}},
    .ornaments = {"🍿", "🎟️"},
    .markInRelax = ToTheLeft,
};

constexpr StepQuizRules capitals{
    .table = "quiz/capitals",
    .caption = "FIND THE CAPITAL OF",
    .questionTextSize = 32,
    .colors = Fill{Color{0x1B6FA8}, Color{0x123F6B}},
    .ornaments = {"🌍", "🏛️"},
};

constexpr StepQuizRules thanksgiving{
    .table = "quiz/thanksgiving",
    .maxLevels = 12,
    .clock = 45s,
    .timeOutCost = 10,
    .heartFlight = 600ms,
    .lostHeartRises = true,
    .optionTextSize = 20,
    .colors = Fill{Color{0x6E3410}, Color{0xB85C14}},
    .ornaments = {"🦃", "🥧"},
};

// Shared by both word quizzes, so a table changed here changes in both. The array length is
// written out: a fourth name needs a 4 there to compile, while removing a name without lowering it
// would leave an empty one at the end.
constexpr std::array<std::string_view, 3> wordTiers{"quiz/word_quiz_1", "quiz/word_quiz_2", "quiz/word_quiz_3"};
constexpr std::array<std::string_view, 1> idiomTiers{"quiz/idioms"};

constexpr DefinitionRules wordQuiz1{
    .tiers = wordTiers,
    .suffix = " ...",
    .layout = {.optionTextSize = 17, .questionTextSize = 34},
};

// Draws on the same tables as the first word quiz, with asksDefinition switched on and the dots
// before the text instead of after it.
constexpr DefinitionRules wordQuiz2{
    .tiers = wordTiers,
    .asksDefinition = true,
    .prefix = "... ",
    .layout = {.optionTextSize = 24},
};

constexpr DefinitionRules idioms{
    .tiers = idiomTiers,
    .maxLevels = 7,
    .hearts = 5,
    .options = 3,
    .introBarWidth = 200,
    .suffix = ": ",
    .layout = {.optionTextSize = 18, .questionTextSize = 28, .optionGap = 55},
};

} // namespace

// The rules must be of the type that the class in the angle brackets takes, and an id belongs to
// one entry.
void addQuizGames(GameList& list) {
    list.add<TriviaQuiz>(Game::ValentinesQuiz, valentine);
    list.add<TriviaQuiz>(Game::EasterQuiz, easter);
    list.add<TriviaQuiz>(Game::HalloweenQuiz, halloween);
    list.add<TriviaQuiz>(Game::XmasQuiz, christmas);
    list.add<TriviaQuiz>(Game::MovieQuiz, movies);
    list.add<StepQuiz>(Game::CapitalCities, capitals);
    list.add<StepQuiz>(Game::ThanksgivingQuiz, thanksgiving);
    list.add<DefinitionQuiz>(Game::WordQuiz1, wordQuiz1);
    list.add<DefinitionQuiz>(Game::WordQuiz2, wordQuiz2);
    list.add<DefinitionQuiz>(Game::Idioms, idioms);
    list.add<FindPairs>(Game::FindPairs);
}

} // namespace quorbix
