/*
 * Turns a drag over the letters into readings of the grid, and a reading that matches into a kept
 * line. clickLetter sets the start, overLetter follows the finger from cell to cell and redraws
 * the live line, and mouseRelease checks the last line and passes a hit to foundWord. A set
 * startPoint means that a drag is on; moves without one are ignored. The found handler runs after
 * released, when the grid has already dropped the word.
 */
#include "games/wordsearch/word_search_engine.hpp"

#include "ui/effects.hpp"
#include "ui/tile.hpp"

#include <fmt/format.h>
#include <numbers>
#include <set>

namespace quorbix {

namespace {

constexpr double lineAlpha = 0.6;
constexpr double sheetRim = 6;
constexpr Millis glowTime = 700ms;

GridLayout layoutOf(const SearchGrid& grid, const SearchBoardRules& rules) {
    const Size size{grid.cols() * rules.spacing, grid.rows() * rules.spacing};
    return {band(rules.top, size.height).centred(size), grid.cols(), grid.rows()};
}

} // namespace

// The box is laid flat around the midpoint and then turned. It is longer than the distance by one
// width, so both ends reach half a width past the points: 84 apart with a width of 30 gives 114.
// For a line straight down, atan2(84, 0) makes 90 degrees.
Card& addSearchLine(Node& parent, Point from, Point to, double width, SearchLineEnds ends, Color color) {
    const Rect box = Rect::around((from + to) * 0.5, {distance(from, to) + width, width});
    const double corner = ends == SearchLineEnds::Round ? theme::pillCorner : 3;
    auto& line = parent.add<Card>("line", box, CardStyle::flat(color.faded(lineAlpha), corner));
    line.setRotation(std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi);
    line.setLook(fmt::format("{:06X}", color.rgb));
    return line;
}

WordSearchEngine::WordSearchEngine(Node& parent, GameClip& holder, SearchGrid dealt, SearchBoardRules boardRules,
                                   SearchEvents handlers)
    : Node{parent, "grid"}, grid{std::move(dealt)}, game{holder}, rules{boardRules}, events{std::move(handlers)},
      layout{layoutOf(grid, rules)} {
    // The layers already exist by now, made by the member initialisers in the header's order:
    // lines, then markers, then letters. Hence the sheet, added after them, has to be lowered.
    addSheet();
    for (const Cell cell : grid.cells()) addCell(cell);
}

void WordSearchEngine::addSheet() {
    const Rect box = layout.area.inset(-sheetRim).united(band(rules.top, layout.area.height, 12));
    auto& sheet = add<Card>("sheet", box, CardStyle::flat(rules.sheet, 14));
    sheet.lower();
    if (!rules.chequer) return;
    for (const Cell cell : grid.cells()) {
        // Cells that touch at a corner have sums of equal parity, so they share the tint. The
        // boxes are shifted because a socket's place counts from the sheet's corner.
        if ((cell.col + cell.row) % 2 == 0) addSocket(sheet, layout.box(cell).moved(box.origin() * -1), *rules.chequer);
    }
}

void WordSearchEngine::addCell(Cell cell) {
    // Large letters in the heaviest weight would run into one another.
    const Weight weight = rules.letterSize > 0.7 * rules.spacing ? Weight::SemiBold : Weight::ExtraBold;
    auto& letter = letters.add<Label>(fmt::format("c{}_{}", cell.col, cell.row), layout.box(cell), grid.letterAt(cell),
                                      TextStyle{.size = rules.letterSize, .color = rules.ink, .weight = weight});
    cells[cell] = &letter;
    letter.onDrag([this, cell, &letter](const Touch& touch) {
        if (touch.phase == TouchPhase::Press) return clickLetter(cell);
        if (!startPoint) return;
        if (touch.phase == TouchPhase::Release) return mouseRelease();
        const std::optional<Cell> entered = layout.cellNear(pointFrom(letter, touch.at));
        // Reacts once per cell entered. Before the first move the start cell stands in for the
        // end, so a finger still on it gives no reading.
        if (entered && *entered != endPoint.value_or(*startPoint)) overLetter(*entered);
    });
}

Card& WordSearchEngine::addMarker(std::string name, Cell cell, Color color) {
    return markers.add<Card>(std::move(name), layout.box(cell).inset(1), CardStyle::flat(color, theme::pillCorner));
}

void WordSearchEngine::showNewLetters() {
    std::set<Cell> changed;
    for (const auto& [cell, letter] : cells) {
        if (letter->text() == grid.letterAt(cell)) continue;
        letter->setText(grid.letterAt(cell));
        pop(*letter);
        Card& glow = addMarker("glow", cell, theme::gold);
        glow.tween({.alpha = 0}, glowTime, Ease::In, [&glow] { glow.remove(); });
        changed.insert(cell);
    }
    // A line marks a word only while the word's letters stand under it.
    std::erase_if(keptPlaces, [&changed](const auto& kept) {
        const auto& [line, place] = kept;
        if (line && std::ranges::none_of(place.cells(), [&changed](Cell cell) { return changed.contains(cell); }))
            return false;
        line.remove();
        return true;
    });
}

void WordSearchEngine::clickLetter(Cell cell) {
    startPoint = cell;
    endPoint.reset();
    if (events.pressed) events.pressed();
}

void WordSearchEngine::overLetter(Cell cell) {
    // Kept even when out of line, so that lifting the finger there takes no word instead of an
    // earlier one.
    endPoint = cell;
    liveLine.removeChildren();
    const SearchLine line{*startPoint, cell};
    if (!line.isValidRange()) return;

    const std::string reading = grid.getSelectedWord(line);
    if (events.read) events.read(reading);
    // Just a test: mouseRelease checks the same line again and takes the word. It also clears
    // startPoint, so the rest of this drag does nothing.
    if (rules.takeByDrag && checkWord(reading)) {
        game.playSound(Sound::SuccessSound);
        ++currColor;
        return mouseRelease();
    }
    drawOutline(liveLine, line);
}

void WordSearchEngine::mouseRelease() {
    // Copied first, as the drag is ended before the handlers run. Both callers make sure that a
    // start is set.
    const Cell start = *startPoint;
    startPoint.reset();
    liveLine.removeChildren();
    if (events.released) events.released();
    if (!endPoint) return;

    const SearchLine line{start, *endPoint};
    if (!line.isValidRange()) return;
    if (const auto index = checkWord(grid.getSelectedWord(line))) foundWord(*index, line);
}

std::optional<std::size_t> WordSearchEngine::checkWord(const std::string& reading) const {
    for (std::size_t index = 0; index < grid.usedWords().size(); ++index) {
        const std::string& word = grid.usedWords()[index].text;
        if (events.accepts ? events.accepts(reading, word) : reading == word) return index;
    }
    return std::nullopt;
}

void WordSearchEngine::foundWord(std::size_t index, SearchLine line) {
    // A copy, because take changes the list that the index points into.
    const std::string word = grid.usedWords()[index].text;
    grid.take(index);
    Card& kept = drawOutline(keptLines, line);
    keptPlaces.emplace_back(kept, line);
    ++currColor;
    for (const Cell cell : line.cells()) pop(*cells.at(cell));
    if (events.found) events.found(word, kept);
}

Card& WordSearchEngine::drawOutline(Node& layer, SearchLine line) {
    const std::array colors{Color{0xFF6600}, Color{0x0099FF}, rules.thirdColor, Color{0xFF66FF},
                            Color{0x999999}, Color{0xFFCC00}, Color{0x00CC66}};
    // The seven colours go round: a currColor of 7 is the first again.
    return addSearchLine(layer, layout.box(line.start).centre(), layout.box(line.end).centre(), rules.outlineSize,
                         rules.ends, colors.at(currColor % colors.size()));
}

} // namespace quorbix
