#include "games/wordsearch/games.hpp"

#include "games/wordsearch/find_those_words.hpp"
#include "games/wordsearch/guess_and_find.hpp"
#include "games/wordsearch/hidden_numbers.hpp"
#include "games/wordsearch/one_by_one.hpp"
#include "games/wordsearch/search_sample.hpp"
#include "games/wordsearch/theme_search.hpp"
#include "games/wordsearch/word_fill.hpp"
#include "games/wordsearch/word_search_daily.hpp"
#include "games/wordsearch/ws150.hpp"
#include "games/wordsearch/ws_unlimited.hpp"

namespace quorbix {

namespace {

constexpr DigitSearchRules hiddenNumbers{.instruction = "FIND THE NUMBERS ABOVE",
                                         .fewestDigits = 3,
                                         .addsUp = false,
                                         .tick = 2s,
                                         .backdrop = {Color{0x1767B3}, Color{0x103F78}}};
constexpr DigitSearchRules addingGrid{.instruction = "BY ADDING GET THE NUMBERS ABOVE",
                                      .fewestDigits = 2,
                                      .addsUp = true,
                                      .tick = 1s,
                                      .backdrop = {Color{0x0F6F94}, Color{0x0B415F}}};

constexpr auto samples = std::to_array<std::pair<Game, SearchSample>>({
    {Game::WordSearch, {"ROSE", "KTAMPROSELWNIDU", {{0, 1}, {3, 1}}}},
    {Game::WsUnlimited, {"STAR\n+4 s", "MSTAREOLUBYKDIN", {{1, 0}, {4, 0}}}},
    {Game::OneByOne, {"SUN\n+50", "HSKEBOPUALTRMNI", {{1, 0}, {3, 2}}}},
    {Game::WordSearchDaily, {"TODAY", "PELURTODAYNIKSM", {{0, 1}, {4, 1}}}},
    {Game::GuessAndFind, {"A BIRD THAT HOOTS", "ROEKATBWIMUNDLS", {{1, 0}, {3, 2}}}},
    {Game::HiddenNumbers, {"4817", "263514817275368", {{0, 1}, {3, 1}}}},
    {Game::FindThoseWords, {"P _ _ _", "OMTUKDPEARSILNB", {{1, 1}, {4, 1}}}},
    {Game::WordSearch150, {"LION", "EKTRANOILUSBMDY", {{3, 1}, {0, 1}}}},
    {Game::AddingGrid, {"12", "816273457126183", {{0, 1}, {2, 1}}}},
});

} // namespace

void addWordSearchGames(GameList& list) {
    list.add<ThemeSearch>(Game::WordSearch);
    list.add<WsUnlimited>(Game::WsUnlimited);
    list.add<WordFill>(Game::WordFill);
    list.add<OneByOne>(Game::OneByOne);
    list.add<WordSearchDaily>(Game::WordSearchDaily);
    list.add<GuessAndFind>(Game::GuessAndFind);
    list.add<HiddenNumbers>(Game::HiddenNumbers, hiddenNumbers);
    list.add<FindThoseWords>(Game::FindThoseWords);
    list.add<Ws150>(Game::WordSearch150);
    list.add<HiddenNumbers>(Game::AddingGrid, addingGrid);

    list.helpPictures[Game::WordFill] = drawFillInSample;
    for (const auto& [game, sample] : samples) {
        list.helpPictures[game] = [shown = sample](Node& frame) { drawSearchSample(frame, shown); };
    }
}

} // namespace quorbix
