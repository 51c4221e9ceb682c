/*
 * Runs an endless word search in which points and time both come from the length of the words
 * found. The constructor fills a grid from a shuffled deck, hands it to the engine and starts the
 * clock last. From then on the engine's found event drives the round: it pays out, empties the
 * word's entry in the list, tops up the grid and lists what is new. The round ends when the clock
 * runs out or the player leaves, both through handOver.
 */
#include "games/wordsearch/ws_unlimited.hpp"

#include "games/wordsearch/search_reading.hpp"
#include "games/wordsearch/search_style.hpp"
#include "games/wordsearch/search_themes.hpp"
#include "ui/effects.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Seconds roundTime = 90s;
constexpr Seconds lastSeconds = 5s;
constexpr Score letterPoints = 10;
constexpr Seconds timeForALetter = 1s;
/// From this word on a find earns less time than it takes, so that every round ends.
constexpr int firstLateWord = 30;
constexpr Seconds timeForALateWord = 2s;

constexpr std::size_t lengthLimit = 8;
constexpr int mostDraws = 100;
/// Other letters change with those of a new word, which would otherwise give its place away.
constexpr std::size_t decoys = 14;
constexpr Millis lineFadeTime = 700ms;

constexpr SearchGridRules gridRules{.puzzleSize = 9, .puzzleSizeY = 9, .wordLimit = 5};
constexpr SearchBoardRules boardRules{
    .top = 326, .spacing = 42, .letterSize = 27, .outlineSize = 31, .takeByDrag = true};
constexpr double headHeight = 240;
constexpr Rect listBox = band(72, 152, 12);
constexpr Size entrySize{120, 54};
constexpr Rect countBox = Rect::around({stageBox.width / 2, headHeight}, {76, 26});
/// Beside the last line of the list, where it hides no word.
constexpr Point timeGainPlace{362, 214};
constexpr Rect readingBox = band(256, 52, 5);

std::vector<std::string> familiarWords(const Library& library, Random& random) {
    std::vector<std::string> words;
    for (const SearchTheme& category : searchCategories(library)) {
        for (const std::string& word : category.words) {
            if (library.dictionary().isFamiliar(word)) words.push_back(word);
        }
    }
    return initWords(std::move(words), lengthLimit, random);
}

} // namespace

WsUnlimited::WsUnlimited(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, deck{familiarWords(library(), random()), random()} {
    addHeader(*this, colors(), headHeight);
    addExit().onPress([this] { handOver(); });
    addScorePill();
    tfFound = add<Pill>("tf_found", countBox, Icon{"done_all"}, buttons::badge);
    tfFound->setNumber(0);
    addList();

    // The grid is filled before the engine takes it over by move; afterwards it is reached only as
    // engine->grid. listNewWords reads it there and writes to the entries, so it needs both
    // addList and the engine to have come first.
    SearchGrid grid{gridRules, {}, random()};
    topUp(grid);
    SearchEvents events = add<SearchReading>(readingBox, SearchReading::Look{}).boardEvents();
    events.found = [this](const std::string& word, Card& keptLine) { foundWord(word, keptLine); };
    engine = add<WordSearchEngine>(*this, std::move(grid), boardRules, std::move(events));
    listNewWords();
    startClock();
}

// Makes one entry for each word the grid may hold. An empty text marks an entry as free, which is
// how listNewWords finds a place and foundWord gives one back.
void WsUnlimited::addList() {
    Node& list = add("list");
    const std::vector<double> widths(gridRules.wordLimit, entrySize.width);
    for (const Rect box : flow(widths, entrySize.height, listBox, 8)) {
        const ButtonStyle style{CardStyle::raised(searchTint(entries.size()), 14), theme::ink, 19};
        entries.push_back(&list.add<Button>(numbered("word", entries.size()), box, style, ""));
    }
}

void WsUnlimited::startClock() {
    clock = add<Clock>("tf_limit", roundTime);
    clock->onTick([this] {
        if (clock->time() <= lastSeconds) playSound(Sound::Tick);
    });
    clock->onTimeUp([this] { handOver(); });
    clock->start();
}

// Draws that repeat a word already in the grid are passed over but still count, so the loop ends
// after 100 draws even if the grid is not full by then.
void WsUnlimited::topUp(SearchGrid& grid) {
    for (int draws = 0; draws < mostDraws && !grid.isFull(); ++draws) {
        const std::string word = deck.draw();
        if (std::ranges::count(grid.usedTexts(), word) == 0) grid.workIn(word);
    }
}

void WsUnlimited::listNewWords() {
    for (const std::string& word : engine->grid.usedTexts()) {
        if (std::ranges::count(entries, word, &Button::text) > 0) continue;
        // Relies on a free entry being there, since the result of the search is dereferenced
        // unchecked. The list has as many entries as gridRules.wordLimit.
        Button& entry = **std::ranges::find(entries, "", &Button::text);
        entry.setText(word);
        popIn(entry);
    }
}

// The entry must be emptied before listNewWords runs, or the new word would find no free place.
void WsUnlimited::foundWord(const std::string& word, Card& keptLine) {
    tfFound->setNumber(++numFound);
    const Score gain = letterPoints * std::ssize(word);
    // The count already includes this word. A find of 6 letters earns 60 points and 6 s as the
    // 29th word, but 60 points and 2 s as the 30th.
    const Seconds time = numFound < firstLateWord ? timeForALetter * std::ssize(word) : timeForALateWord;
    addScore(gain);
    clock->extend(time);
    floatPoints(*this, keptLine.centre(), gain);
    floatText(*this, timeGainPlace, fmt::format("+{} s", time.count()), theme::white);
    keptLine.tween({.alpha = 0}, lineFadeTime, Ease::In, [&keptLine] { keptLine.remove(); });

    (*std::ranges::find(entries, word, &Button::text))->setText("");
    topUp(engine->grid);
    engine->grid.stir(decoys);
    engine->showNewLetters();
    listNewWords();
}

} // namespace quorbix
