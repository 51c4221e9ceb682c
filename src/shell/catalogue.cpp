/*
 * Answers what a game is called, how it is coloured and which menu button leads to it, from three
 * fixed tables: the games, the order of the menu and the groups of modes. Lookups by game or
 * number search the games row by row. The menu is built from the tables at its first use and then
 * kept; its entries hold views of the rows instead of copies. Every game can be reached there,
 * either through an entry that goes by its number or as a mode of a group, and menuEntryOf tries
 * the two in that order.
 */
#include "shell/catalogue.hpp"

#include "ui/theme.hpp"

#include <algorithm>

namespace quorbix {

namespace {

using enum Family;
using namespace trait;

// clang-format off
constexpr auto games = std::to_array<GameEntry>({
    {Game::VizuViror, "VIZU VIROR", "🔠", WordBuilding, relax | watched},
    {Game::WordSearch, "WORD SEARCH", "🔍", WordSearch, soloOnly | languages},
    {Game::WsUnlimited, "WS UNLIMITED", "♾️", WordSearch, watched},
    {Game::ZivoVidorid, "ZIVO VIDORID", "⏳", WordBuilding, relax | watched},
    {Game::WordMaster, "WORD MASTER", "🃏", WordBuilding, relax | watched},
    {Game::PuzzleWords, "PUZZLE WORDS", "🧩", WordBuilding, relax | watched},
    {Game::WordGram, "WORD GRAM", "🏛️", WordBuilding},
    {Game::WordFill, "WORD FILL", "📝", WordSearch, relax | dashInRelax | soloOnly | languages | cumulative},
    {Game::WordFlood, "WORD FLOOD", "🌊", WordBuilding, watched},
    {Game::WordMania, "WORD MANIA", "🌪️", WordBuilding, relax},
    {Game::Vuzezuz, "VUZEZUZ", "🎆", WordBuilding, watched},
    {Game::SpellingCheck, "SPELLING CHECK", "✅", Spelling, relax},
    {Game::SpellingChallenge, "SPELLING CHALLENGE", "🏅", Spelling},
    {Game::SpellingTest, "SPELLING TEST", "🎓", Spelling, watchedLate},
    {Game::DecideAndCorrect, "DECIDE & CORRECT", "🖍️", Spelling, watchedLate},
    {Game::SpellingGapsPro, "SPELLING GAPS - PRO", "🖋️", Spelling, relax | dashInRelax | watchedLate},
    {Game::SpellingGapsEasy, "SPELLING GAPS - EASY", "✏️", Spelling, relax | dashInRelax | watchedLate},
    {Game::FourWordsOneRight, "4 WORDS 1 RIGHT", "🎯", Spelling, relax | dashInRelax | watched},
    {Game::FourWordsOneWrong, "4 WORDS 1 WRONG", "🚫", Spelling, relax | dashInRelax | watched},
    {Game::WordQuiz1, "WORD QUIZ 1", "📖", Quiz, relax | dashInRelax | watchedLate},
    {Game::GuessJokes, "GUESS JOKES", "😂", Guessing, relax | dashInRelax},
    {Game::WordQuiz2, "WORD QUIZ 2", "📚", Quiz, relax | dashInRelax | watchedLate},
    {Game::GuessAnimals, "GUESS ANIMALS", "🦁", Guessing, relax | dashInRelax},
    {Game::GuessCountries, "GUESS COUNTRIES", "🌍", Guessing, relax | dashInRelax},
    {Game::Synonyms1, "SYNONYMS", "🤝", Grammar},
    {Game::Synonyms2, "SYNONYMS", "🤝", Grammar, noMute},
    {Game::Synonyms3, "SYNONYMS", "🤝", Grammar},
    {Game::Antonyms1, "ANTONYMS", "🌓", Grammar},
    {Game::Antonyms2, "ANTONYMS", "🌓", Grammar},
    {Game::Antonyms3, "ANTONYMS", "🌓", Grammar},
    {Game::TheHearts1, "THE HEARTS", "💖", Arcade, colorBlind},
    {Game::TheHearts2, "THE HEARTS", "💖", Arcade, colorBlind},
    {Game::TheHearts3, "THE HEARTS", "💖", Arcade, colorBlind},
    {Game::FourDots, "4 DOTS", "🔴", Arcade, colorBlind | watchedLate},
    {Game::DadeDizAdedav, "DADE DIZ ADEDAV", "🌉", Arcade, watched},
    {Game::VoridareDar, "VORIDARE DAR!", "🎈", Arcade},
    {Game::GrammarTest, "GRAMMAR TEST", "🧐", Grammar, relax | dashInRelax | noMute},
    {Game::HiddenWords, "HIDDEN WORDS", "🕵️", WordBuilding, watched},
    {Game::OneByOne, "ONE BY ONE", "🐢", WordSearch, soloOnly | languages | cumulative | noMute},
    {Game::Colonies, "COLONIES", "🐜", Arcade, colorBlind | noMute | watched},
    {Game::SpellingTiles, "SPELLING TILES", "🀄", Spelling, watched},
    {Game::WordSearchDaily, "WORD SEARCH DAILY", "📅", WordSearch, soloOnly | cumulative | noMute},
    {Game::Anagrams, "ANAGRAMS", "🔀", WordPuzzles, relax | dashInRelax | noMute},
    {Game::WordCage, "WORD CAGE", "🦜", WordBuilding, noMute | watched},
    {Game::Idioms, "IDIOMS", "💬", Quiz, relax | dashInRelax | noMute | watchedLate},
    {Game::GuessAndFind, "GUESS AND FIND", "💡", WordSearch, relax | dashInRelax | noMute},
    {Game::BrokenSentences, "BROKEN SENTENCES", "💔", WordPuzzles, relax | dashInRelax | noMute | watchedLate},
    {Game::BrokenWords, "BROKEN WORDS", "🔨", WordPuzzles, relax | dashInRelax | noMute},
    {Game::PrepositionsTest, "PREPOSITIONS TEST", "📍", Grammar, relax | dashInRelax | noMute},
    {Game::DarazuzuzErer, "DARAZUZUZ ERER", "🐰", Arcade},
    {Game::DuzezuvadOraru, "DUZEZUVAD ORARU", "🎁", Arcade},
    {Game::WordTower, "WORD TOWER", "🗼", WordBuilding},
    {Game::FindPairs, "FIND PAIRS", "🧦", Quiz, noMute},
    {Game::Daveru, "DAVERU", "🏝️", WordBuilding, noMute},
    {Game::VidoRirez1, "VIDO RIREZ", "🧭", WordBuilding, noMute},
    {Game::VidoRirez2, "VIDO RIREZ", "🧭", WordBuilding, noMute},
    {Game::VidoRirez3, "VIDO RIREZ", "🧭", WordBuilding, noMute},
    {Game::SpellingFast, "SPELLING FAST", "⚡", Spelling, soloOnly | noEndSound | noMute},
    {Game::PluralsTest, "PLURALS TEST", "🐑", Grammar, relax | dashInRelax | noMute},
    {Game::HiddenNumbers, "HIDDEN NUMBERS", "🔢", WordSearch, relax | dashInRelax | soloOnly | cumulative},
    {Game::LeftOrRight, "LEFT OR RIGHT", "⚖️", Numbers, relax | dashInRelax},
    {Game::ZiverAziVoviz, "ZIVER AZI VOVIZ", "🧨", Numbers, relax | dashInRelax},
    {Game::MathTest, "MATH TEST", "🧮", Numbers, relax | dashInRelax},
    {Game::ValentinesQuiz, "VALENTINE'S QUIZ", "💌", Quiz, noMute},
    {Game::HiddenWord1, "HIDDEN WORD 1", "🙈", Spelling, noEndSound},
    {Game::HiddenWord2, "HIDDEN WORD 2", "🙈", Spelling, noEndSound},
    {Game::Riddles, "RIDDLES", "❔", Guessing, soloOnly | cumulative},
    {Game::Worder, "WORDER", "🧠", WordBuilding, relax | dashInRelax},
    {Game::VavarEzazavidod, "VAVAR EZAZAVIDOD", "🚀", WordBuilding, noMute},
    {Game::ZuZaduvuve1, "ZU ZADUVUVE 1", "🗝️", WordBuilding, noMute},
    {Game::ZuZaduvuve2, "ZU ZADUVUVE 2", "🗝️", WordBuilding, noMute},
    {Game::ZuZaduvuve3, "ZU ZADUVUVE 3", "🗝️", WordBuilding, noMute},
    {Game::ZuZaduvuve4, "ZU ZADUVUVE 4", "🗝️", WordBuilding, noMute},
    {Game::ZuZaduvuve5, "ZU ZADUVUVE 5", "🗝️", WordBuilding, noMute},
    {Game::ZuZaduvuve6, "ZU ZADUVUVE 6", "🗝️", WordBuilding, noMute},
    {Game::EasterQuiz, "EASTER QUIZ", "🐣", Quiz, relax | dashInRelax | noMute},
    {Game::WsAnimals, "WS ANIMALS", "🐘", WordPuzzles, relax | dashInRelax},
    {Game::FindThoseWords, "FIND THOSE WORDS", "🔦", WordSearch, soloOnly | noMute},
    {Game::WsFruitsAndVeggies, "WS FRUITS AND VEGGIES", "🥕", WordPuzzles, relax},
    {Game::WsCountries, "WS COUNTRIES", "🗺️", WordPuzzles, relax},
    {Game::WordSearch150, "W-S 150", "🏔️", WordSearch, soloOnly | noMute},
    {Game::JungleCollapse, "JUNGLE COLLAPSE", "🐒", Arcade},
    {Game::ZuvureVevAvazuvo, "ZUVURE VEV AVAZUVO", "🧗", Arcade},
    {Game::Connections, "CONNECTIONS", "🚰", Arcade, soloOnly},
    {Game::Darozeza, "DAROZEZA", "🫧", Arcade},
    {Game::IrregularVerbs, "IRREGULAR VERBS", "🦎", Grammar, relax | dashInRelax | noMute},
    {Game::Articles, "ARTICLES", "🍎", Grammar, relax | dashInRelax},
    {Game::TrueOrFalse, "TRUE OR FALSE", "👍", Numbers},
    {Game::ZidoZizev, "ZIDO ZIZEV", "🎲", Numbers},
    {Game::PastTenses, "PAST TENSES", "🦖", Grammar, relax | dashInRelax},
    {Game::Pronouns, "PRONOUNS", "👥", Grammar, relax | dashInRelax},
    {Game::HalloweenQuiz, "HALLOWEEN QUIZ", "🎃", Quiz, relax | dashInRelax | noMute},
    {Game::AddingGrid, "ADDING GRID", "💯", WordSearch, relax | dashInRelax | soloOnly | cumulative},
    {Game::WordsAndCards, "WORDS & CARDS", "♠️", WordBuilding, soloOnly},
    {Game::WordsAndCardsTimeAttack, "W&C TIME ATTACK", "⏱️", WordBuilding, soloOnly},
    {Game::XmasQuiz, "X-MAS QUIZ", "🎄", Quiz, relax | dashInRelax | noMute},
    {Game::ZorIvaziru, "ZOR IVAZIRU", "🍒", Numbers},
    {Game::FamousQuotes, "FAMOUS QUOTES", "📜", Guessing, noEndSound},
    {Game::PresentTenses, "PRESENT TENSES", "☀️", Grammar, relax | dashInRelax},
    {Game::MovieQuiz, "MOVIE QUIZ", "🎬", Quiz, noMute},
    {Game::Singulars, "SINGULARS", "☝️", Grammar, relax | dashInRelax | noMute},
    {Game::MurphysLaws, "MURPHY'S LAWS", "🍌", Guessing, noEndSound},
    {Game::MemoryCards, "MEMORY CARDS", "🎴", Arcade, noMute},
    {Game::FindFormula, "FIND FORMULA", "🧪", Numbers},
    {Game::DerivEvoda1, "DERIV EVODA 1", "🏎️", Arcade, soloOnly},
    {Game::DerivEvoda2, "DERIV EVODA 2", "🏁", Arcade, soloOnly},
    {Game::WordHunt, "WORD HUNT", "🏹", WordPuzzles},
    {Game::ZuvarudeVedi, "ZUVARUDE VEDI", "⛏️", Arcade, soloOnly},
    {Game::RuvuZiriv, "RUVU ZIRIV", "🔟", Numbers},
    {Game::CapitalCities, "CAPITAL CITIES", "🏙️", Quiz, relax | dashInRelax | noMute},
    {Game::ThanksgivingQuiz, "THANKSGIVING QUIZ", "🦃", Quiz, relax | dashInRelax | noMute},
    {Game::WordLink, "WORD LINK", "🔗", WordPuzzles},
    {Game::MathPairs, "MATH PAIRS", "👯", Numbers, relax | dashInRelax},
    {Game::SixteenSizes, "16 SIZES", "📏", Arcade, relax | dashInRelax},
    {Game::Conditionals, "CONDITIONALS", "🔮", Grammar, relax | dashInRelax},
    {Game::PhrasalVerbs, "PHRASAL VERBS", "🧲", Grammar, relax | dashInRelax},
});

/// A page of the menu to a line.
constexpr std::array menuOrder{
    1, 2, 3, 4, 5, 6,
    7, 8, 9, 10, 11, 12,
    13, 14, 15, 16, 17, 18,
    19, 20, 21, 22, 23, 24,
    25, 26, 37, 38, 39, 41,
    27, 34, 35, 36, 40, 42,
    43, 44, 45, 46, 47, 48,
    49, 52, 53, 54, 55, 58,
    50, 51, 59, 60, 61, 62,
    63, 64, 65, 67, 68, 69,
    70, 76, 77, 78, 79, 80,
    81, 82, 83, 84, 85, 86,
    87, 88, 89, 90, 91, 92,
    93, 94, 96, 97, 98, 99,
    101, 102, 103, 104, 105, 106,
    108, 109, 110, 111, 112, 113,
    114, 115, 116, 117,
};
// clang-format on

/// A group's modes have consecutive numbers.
struct ModeGroup {
    // Must also stand in menuOrder, or no button is built for the group. It need not be one of the
    // modes: Synonyms2 stands for the ANTONYMS group.
    Game entry;
    std::string_view title;
    // The view of the modes starts at this game's row, so they must also lie side by side in the
    // games table.
    Game firstMode;
    // Counts rows from firstMode, that one included: 3 from Antonyms1 ends at Antonyms3, and 4
    // would take in TheHearts1.
    std::size_t modeCount;
    std::string_view menuText;
    // The last four groups leave it out, so their modes get no history button.
    bool showsHistory = false;
};

// Each entry number appears once, since the search takes the first match. Synonyms2 and Synonyms3
// have two meanings: as modes they belong to SYNONYMS, as entries they open ANTONYMS and THE
// HEARTS.
constexpr auto groups = std::to_array<ModeGroup>({
    {Game::Synonyms1, "SYNONYMS", Game::Synonyms1, 3, "3 MODES INCLUDED", true},
    {Game::Synonyms2, "ANTONYMS", Game::Antonyms1, 3, "3 MODES INCLUDED", true},
    {Game::Synonyms3, "THE HEARTS", Game::TheHearts1, 3, "3 MODES INCLUDED", true},
    {Game::VidoRirez1, "VIDO RIREZ", Game::VidoRirez1, 3, "3 MODES INCLUDED", true},
    {Game::HiddenWord1, "HIDDEN WORD 1", Game::HiddenWord1, 2, "2 MODES INCLUDED"},
    {Game::ZuZaduvuve1, "ZU ZADUVUVE 1", Game::ZuZaduvuve1, 6, "3 MODES INCLUDED"},
    {Game::WordsAndCards, "WORDS & CARDS", Game::WordsAndCards, 2, "2 MODES INCLUDED"},
    {Game::DerivEvoda1, "DERIV EVODA 1", Game::DerivEvoda1, 2, "2 MODES INCLUDED"},
});

// Gives single games and groups the same shape: a span of rows in the games table, which lasts as
// long as the program. WORD TOWER gets a span of one row.
MenuEntry makeMenuEntry(Game game) {
    const auto* group = std::ranges::find(groups, game, &ModeGroup::entry);
    if (group == groups.end()) return {game, entryOf(game).title, {&entryOf(game), 1}};
    // For Synonyms2 the entry keeps that number but shows ANTONYMS, and its modes are the three
    // rows from Antonyms1 to Antonyms3.
    return {game, group->title, {&entryOf(group->firstMode), group->modeCount}, group->menuText, group->showsHistory};
}

} // namespace

Fill fillOf(Family family) {
    // In the order in which Family is declared, because the family's value is the index: Quiz is 3
    // and picks theme::quizzes. A family put in the middle needs its fill at the same place.
    constexpr std::array fills{theme::wordSearch, theme::wordBuilding, theme::spelling, theme::quizzes, theme::grammar,
                               theme::guessing,   theme::wordPuzzles,  theme::numbers,  theme::arcade};
    // at() throws std::out_of_range for a family without a fill, where [] would read past the
    // array.
    return fills.at(static_cast<std::size_t>(family));
}

std::span<const GameEntry> catalogue() { return games; }

// The game must have a row, for the result of the search is dereferenced as it is. The search goes
// by number, not position: 116 rows cover numbers up to 117, so the two do not match throughout.
const GameEntry& entryOf(Game game) { return *std::ranges::find(games, game, &GameEntry::game); }

// The checked way from a plain number to a Game, for use before entryOf when it is not certain
// that the number has a row.
std::optional<Game> gameByNumber(std::int64_t number) {
    for (const GameEntry& entry : games) {
        // Turns the row's game into a number rather than the input into a Game, so a number too
        // large for the enum matches nothing instead of being cut down to some other game's.
        if (numberOf(entry.game) == number) return entry.game;
    }
    return std::nullopt;
}

// The fallback keeps entryOf within its table. These are the games' own titles, not the menu's:
// Synonyms2 gives SYNONYMS here, though its menu entry reads ANTONYMS.
std::string_view getName(std::int64_t number) { return entryOf(gameByNumber(number).value_or(Game::WordSearch)).title; }

std::span<const MenuEntry> menuEntries() {
    // Built once, at the first call; static storage keeps the returned span, and the references
    // from menuEntryOf, valid until the program ends.
    static const auto entries = [] {
        std::array<MenuEntry, menuOrder.size()> made;
        // The numbers are cast as they stand, so each one in menuOrder must belong to a game with
        // a row: makeMenuEntry looks it up through entryOf.
        std::ranges::transform(menuOrder, made.begin(), [](int number) { return makeMenuEntry(Game{number}); });
        return made;
    }();
    return entries;
}

const MenuEntry& menuEntryOf(Game game) {
    const auto entries = menuEntries();
    const auto own = std::ranges::find(entries, game, &MenuEntry::game);
    // An entry's own number comes first, so Synonyms2 leads to ANTONYMS and not to SYNONYMS, of
    // which it is a mode.
    if (own != entries.end()) return *own;
    // Reached by games without an entry of their own: Antonyms2 finds the entry of Synonyms2,
    // HiddenWord2 that of HiddenWord1. A match must exist, so a new game has to go into menuOrder
    // or a group. The 100 entries and the 16 modes found only here make up the 116 rows.
    return *std::ranges::find_if(entries, [game](const MenuEntry& entry) {
        // An entry for a single game holds just the game it goes by, which the first search has
        // ruled out, so a match here is a group.
        return std::ranges::count(entry.modes, game, &GameEntry::game) > 0;
    });
}

} // namespace quorbix
