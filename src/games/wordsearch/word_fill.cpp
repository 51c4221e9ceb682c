/*
 * Lets the player pair a listed word with a crossword slot in either order: whichever is tapped
 * first is kept as a choice, and the second tap leads to tryWord. The puzzle holds the state of
 * play, so a change to it or to a choice ends in showState, which redraws the squares and buttons
 * and derives the score. Tapping a filled square can take words back. Once the puzzle is complete,
 * finish freezes the board and hands over the score after a pause.
 */
#include "games/wordsearch/word_fill.hpp"

#include "games/wordsearch/crossword.hpp"
#include "games/wordsearch/search_style.hpp"
#include "ui/effects.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>
#include <numeric>

namespace quorbix {

namespace {

constexpr Score wordPoints = 10;
constexpr SearchBonus::Rules bonusRules{.start = 200, .period = 1s};

constexpr double headHeight = 92;
constexpr Rect titleBox = band(57, 30);
constexpr Rect sheetBox = band(102, 394, 5);
constexpr Rect gridBox = sheetBox.inset(6);
constexpr Rect listBox = band(506, 204, 6);
constexpr Size entrySize{129, 51};
constexpr double placedAlpha = 0.25;
constexpr ButtonStyle openEntry{CardStyle::raised(theme::white, 14).withInset(3), theme::ink, 17};
constexpr ButtonStyle chosenEntry{CardStyle::raised(theme::action, 14).withInset(3), theme::ink, 17};

} // namespace

WordFill::WordFill(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, topic{drawSearchTheme(shell)}, puzzle{layCrossword(topic.words, random())} {
    addHeader(*this, colors(), headHeight);
    addExit().onPress([this] { leaveToMenu(); });
    addScorePill();
    add<Label>("tf_name", titleBox, topic.title, TextStyle{20, theme::white});
    bonus = add<SearchBonus>(bonusRules);
    if (getRelax()) {
        bonus->stop();
        bonus->hide();
    }
    board = add("board");
    addGrid();
    addList();
    showState();
}

void WordFill::addGrid() {
    // Gathers the greatest column and row over the slots; as both count from 0, a last cell of (7,
    // 9) makes a grid of 8 by 10. A square where two slots cross is one key in the map and so gets
    // one tile.
    Cell last;
    for (std::size_t slot = 0; slot < puzzle.size(); ++slot) {
        for (const Cell cell : puzzle.cellsOf(slot)) {
            tiles[cell] = nullptr;
            last = {std::max(last.col, cell.col), std::max(last.row, cell.row)};
        }
    }
    const GridLayout layout = GridLayout::squares(gridBox, last.col + 1, last.row + 1);
    board->add<Card>("sheet", sheetBox, CardStyle::flat(theme::white, 14));
    Node& grid = board->add("letters");
    for (auto& [cell, tile] : tiles) {
        tile = &grid.add<FillInSquare>(fmt::format("c{}_{}", cell.col, cell.row), layout.box(cell));
        tile->onPress([this, at = cell] { tapCell(at); });
    }
}

void WordFill::addList() {
    // By length and then by spelling, so that the order tells nothing of the solution.
    std::vector<std::size_t> order(puzzle.size() - 1);
    // The given slot gets no button, so the order is one shorter than the puzzle and starts just
    // after it.
    std::iota(order.begin(), order.end(), FillIn::givenSlot + 1);
    std::ranges::sort(order, {}, [this](std::size_t word) {
        return std::pair{puzzle.cellsOf(word).size(), puzzle.word(word)};
    });

    Node& list = board->add("list");
    const std::vector<Rect> places = flow(std::vector(order.size(), entrySize.width), entrySize.height, listBox, 0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::size_t word = order[i];
        entries[word] = &list.add<Button>(numbered("word", i), places[i], openEntry, puzzle.word(word));
        entries[word]->onPress([this, word] { tapWord(word); });
    }
}

void WordFill::tapWord(std::size_t word) {
    if (chosenSlot) return tryWord(word, {*chosenSlot});
    playSound(Sound::clickSound);
    chosenWord = chosenWord == word ? std::nullopt : std::optional{word};
    showState();
}

void WordFill::tapCell(Cell cell) {
    const std::vector<std::size_t> open = puzzle.openSlotsAt(cell);
    // Needs an open slot here; without one the tap goes on to takeBack, and the chosen word stays
    // chosen.
    if (chosenWord && !open.empty()) return tryWord(*chosenWord, open);

    if (puzzle.takeBack(cell)) {
        playSound(Sound::EraseSound);
        chosenSlot.reset();
    } else {
        // Further taps go on to the other slot of a crossing, and then to none.
        auto next = std::ranges::find(open, chosenSlot);
        // With open slots 3 and 7, taps choose 3, then 7, then none. A choice elsewhere is not
        // found here, so the round starts at 3; with no open slot it ends as none.
        next = next == open.end() ? open.begin() : next + 1;
        chosenSlot = next == open.end() ? std::nullopt : std::optional{*next};
        if (!open.empty()) playSound(Sound::clickSound);
    }
    showState();
}

// The slots must not be empty, as a miss shakes the cells of the first one. A miss keeps the
// choice, so that the player can try another partner for it.
void WordFill::tryWord(std::size_t word, const std::vector<std::size_t>& slots) {
    const auto slot = std::ranges::find_if(slots, [&](std::size_t open) { return puzzle.fits(word, open); });
    if (slot == slots.end()) {
        playSound(Sound::wrong);
        shake(*entries.at(word));
        for (const Cell cell : puzzle.cellsOf(slots.front())) shake(*tiles.at(cell));
        return;
    }

    puzzle.place(word, *slot);
    playSound(Sound::PlaceSound);
    const std::vector<Cell> cells = puzzle.cellsOf(*slot);
    for (const Cell cell : cells) pop(*tiles.at(cell));
    floatPoints(*this, tiles.at(cells[cells.size() / 2])->centre(), wordPoints);
    chosenWord.reset();
    chosenSlot.reset();
    showState();
    if (puzzle.isComplete()) finish();
}

// The board stops taking touches so that no word can be taken back during the pause, when the
// score is still to be read.
void WordFill::finish() {
    bonus->stop();
    board->setTouchable(false);
    after(searchEndPause, [this] {
        playSound(Sound::Closed, 2);
        handOver(score() + (getRelax() ? 0 : bonus->limit()));
    });
}

FillInSquare::Role WordFill::roleOf(Cell cell) const {
    using enum FillInSquare::Role;
    // The order matters: a finished puzzle outranks a choice, and a choice outranks the given
    // word.
    if (puzzle.isComplete()) return Solved;
    if (chosenSlot && puzzle.covers(*chosenSlot, cell)) return Chosen;
    return puzzle.covers(FillIn::givenSlot, cell) ? Given : Plain;
}

void WordFill::showState() {
    // Worked out afresh from the count, so taking a word back lowers it: a count of 3 gives 30,
    // and 2 gives 20.
    setScore(wordPoints * static_cast<Score>(puzzle.placedCount()));
    for (const auto& [cell, tile] : tiles) tile->set(puzzle.letterAt(cell), roleOf(cell));
    for (const auto& [word, entry] : entries) {
        entry->setStyle(word == chosenWord ? chosenEntry : openEntry);
        entry->setLook(word == chosenWord ? "chosen" : "plain");
        entry->setTouchable(!puzzle.isPlaced(word));
        entry->setAlpha(puzzle.isPlaced(word) ? placedAlpha : 1);
    }
}

} // namespace quorbix
