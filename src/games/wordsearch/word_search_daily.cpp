/*
 * Swaps two screens in one view: the list of puzzles, and a PuzzleScreen for the one that
 * openPuzzle is given. On that screen the engine reports through its events: readings go to the
 * text field and the word list, found words to foundWord, which strikes them out. The last word
 * stores the clock's value if it beats the best so far, and hands it over as the score. The
 * background is a number kept in the game's store, so it carries over from one puzzle to the next.
 */
#include "games/wordsearch/word_search_daily.hpp"

#include "games/wordsearch/daily_list.hpp"
#include "games/wordsearch/search_bonus.hpp"
#include "games/wordsearch/search_reading.hpp"
#include "games/wordsearch/search_text_list.hpp"
#include "ui/effects.hpp"

namespace quorbix {

namespace {

constexpr SearchGridRules gridRules{.puzzleSize = 9, .puzzleSizeY = 11, .wordLimit = 12};
// Nine columns of 42 make the grid 378 wide, and eleven rows 462 high, so it runs from 166 to 628
// and stays clear of the reading box at 646.
constexpr SearchBoardRules boardRules{.top = 166,
                                      .spacing = 42,
                                      .letterSize = 34,
                                      .outlineSize = 30,
                                      .ends = SearchLineEnds::Square,
                                      .ink = Color{0x333333},
                                      .sheet = theme::white.faded(0.7)};
constexpr SearchBonus::Rules clockRules{.start = 1000, .period = 500ms};
constexpr SearchTextList::Rules listRules{.area = band(70, 86, 4),
                                          .lines = 3,
                                          .text = {14, Color{0}},
                                          .plate = theme::white,
                                          .marker = theme::action,
                                          .strokeName = "CrossLine"};
constexpr Rect readingBox = band(646, 62, 5);

/// All pale enough for black text.
constexpr auto backgrounds = std::to_array<Fill>({
    {Color{0xCDEBFF}, Color{0x8FD3FF}},
    {Color{0xFFF1C2}, Color{0xFFD666}},
    {Color{0xDDF6D5}, Color{0xA8E69A}},
    {Color{0xFFE0E8}, Color{0xFFB3C7}},
    {Color{0xEAE0FF}, Color{0xC5AEFA}},
    {Color{0xFFE3C7}, Color{0xFFB377}},
    {Color{0xD0F7F0}, Color{0x85E0D2}},
    {Color{0xEEF1F4}, Color{0xBAC5CF}},
    {Color{0xFFE9A8}, Color{0xFFA9B8}},
    {Color{0xC9E9FF}, Color{0xB5EDA6}},
    {Color{0xFFD9EC}, Color{0xB4C4FF}},
    {Color{0xF4F9B8}, Color{0x93DDBE}},
    {Color{0xBFE3FF}, Color{0xFFE0B0}},
    {theme::paper, Color{0xE9E0CB}},
});
constexpr int backgroundCount = static_cast<int>(backgrounds.size());

class PuzzleScreen final : public Node {
public:
    PuzzleScreen(Node& parent, WordSearchDaily& holder, SearchGrid grid, std::string key)
        : Node{parent, "puzzle"}, game{holder}, bestKey{std::move(key)}, bc{add<Card>("bc", bounds())} {
        showBackground();
        add<Card>("head", bounds().topPart(top_bar::height), CardStyle::flat(game.colors(), {0, 24}));
        add<Button>("btnExit", top_bar::exit, buttons::glass, Icon{"arrow_back"}).onPress([this] { game.showList(); });
        add<Button>("btnBc", top_bar::mute, buttons::glass, Icon{"palette"}).onPress([this] { changeBc(); });
        clock = add<SearchBonus>(clockRules);
        // Reads the words out of the grid before it is moved into the engine below.
        list = add<SearchTextList>(grid.usedTexts(), listRules);

        auto& field = add<SearchReading>(readingBox, SearchReading::Look{.hollow = boardRules.sheet});
        SearchEvents events = field.boardEvents();
        // Takes the place of whatever boardEvents put here, so the field's text has to be set as
        // well.
        events.read = [this, &field](const std::string& reading) {
            field.setText(reading);
            list->point(reading);
        };
        events.found = [this](const std::string& word, Card& keptLine) { foundWord(word, keptLine); };
        engine = add<WordSearchEngine>(game, std::move(grid), boardRules, std::move(events));
    }

private:
    int chosenBc() const { return game.store.numberWithin(dailyBackgroundKey, 1, backgroundCount, backgroundCount); }

    void showBackground() {
        bc.setCardStyle(CardStyle::flat(backgrounds.at(static_cast<std::size_t>(chosenBc() - 1)), 0));
        bc.setLook(std::to_string(chosenBc()));
    }

    void changeBc() {
        // Numbers run from 1 to 14: 13 % 14 + 1 gives 14, and 14 % 14 + 1 goes back to 1.
        game.store.set(dailyBackgroundKey, chosenBc() % backgroundCount + 1);
        game.store.flush();
        showBackground();
    }

    // The engine takes the word off the grid before it calls this, so isComplete already counts it
    // as found.
    void foundWord(const std::string& word, const Card& keptLine) {
        list->strikeOut(word, keptLine);
        if (!engine->isComplete()) return;
        // The stored best does not go down: with 640 stored, a finish at 590 leaves 640 but still
        // hands over 590.
        game.store.set(bestKey, std::max<Score>(game.store.number(bestKey), clock->limit()));
        game.store.flush();
        game.handOver(clock->limit());
    }

    WordSearchDaily& game;
    std::string bestKey;
    Card& bc;
    Ref<SearchBonus> clock;
    Ref<SearchTextList> list;
    Ref<WordSearchEngine> engine;
};

} // namespace

WordSearchDaily::WordSearchDaily(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, store{shell.store("wordsearch")} {
    showList();
}

void WordSearchDaily::showList() { view.replace(add<DailyList>(*this)); }

void WordSearchDaily::openPuzzle(const DailyPuzzle& puzzle) {
    SearchGrid grid{gridRules, puzzle.words(), random()};
    // Checked on the dealt grid, since it depends on which words found a place there. Without a
    // word no found event would come, and the puzzle could not end. The notice is shown on the
    // present view, which stays.
    if (grid.usedWords().empty()) return showNotice(*view, "This puzzle has no words to find");
    view.replace(add<PuzzleScreen>(*this, std::move(grid), puzzle.bestKey()));
}

} // namespace quorbix
