/*
 * Shows a letter field as tiles and turns touches into letter ids, called spots. The field changes
 * first; followField() then matches the old tiles to it by id, moves those that remain, adds new
 * ones and bursts the rest. The ids in trail make up the current word, which path() turns into
 * cells and showWord() colours. Both look the ids up in pieces, so an id in trail must have a
 * piece.
 */
#include "games/wordbuild/board/word_board.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {
constexpr Millis moveTime = 260ms;
} // namespace

using enum FieldRules::Linking;

WordBoard::WordBoard(Node& parent, Rect box, GameClip& owner, const LetterField& shown)
    : WordTracer{parent, "game", box, owner}, field{shown}, layout{bounds(), boardColumns, shown.rules().rows},
      sockets{add("sockets")}, tileLayer{add("tiles")}, links{addLinks()} {
    for (const Cell cell : field.letters().cells()) addSocket(sockets, layout.box(cell), theme::well.faded(0.6));
    tileLayer.clipChildren();
}

Drawing& WordBoard::addLinks() {
    return add<Drawing>("links", bounds(), [this](Painter& painter, Rect) {
        // Other kinds of linking allow steps between distant cells, and no bars are drawn for
        // them.
        if (isLinked(Neighbours)) paintWordLinks(painter, layout, path());
    });
}

BoardPath WordBoard::path() const {
    BoardPath cells;
    for (const int spot : trail) cells.push_back(pieces.at(spot).cell);
    return cells;
}

void WordBoard::followField(Entry entry) {
    // Tiles whose letters are still in the field are taken out of this map one by one, so what is
    // left at the end has gone from the board.
    std::map<int, Piece> before = std::exchange(pieces, {});
    const std::vector<Cell> cells = field.letters().filledCells();
    for (const Cell cell : cells) {
        const BoardLetter& letter = *field.letters().at(cell);
        const auto known = before.extract(letter.id);
        WordBoardTile* tile = known ? known.mapped().tile : nullptr;
        if (tile == nullptr) {
            const auto isNewInColumn = [&](Cell other) {
                const int id = field.letters().at(other)->id;
                // Known tiles leave the map as they are visited, so this test holds just for cells
                // still to come. It counts on a column being listed from the top down.
                return other.col == cell.col && other.row >= cell.row && !before.contains(id);
            };
            // New tiles wait in a stack just outside the board.
            const auto stacked = static_cast<int>(std::ranges::count_if(cells, isNewInColumn));
            // Three new letters in rows 0 to 2 count 3, 2 and 1, so they start in rows -3, -2 and
            // -1 and fall together in order. From below, a new tile starts in the row just under
            // the board.
            const Cell start{cell.col, entry == Entry::FromAbove ? -stacked : layout.rows};
            tile = &tileLayer.add<WordBoardTile>(layout.box(start), letter, isLinked(ByMarks));
        }
        tile->setName(numbered("tile", indexAlongRows(cell)));
        const Point rest = layout.box(cell).origin();
        // A new tile always moves, as it starts outside the board; a known one moves only if its
        // cell has changed.
        if (!known || known.mapped().cell != cell) tile->tween({.position = rest}, moveTime, Ease::InOut);
        pieces.emplace(letter.id, Piece{tile, cell});
    }
    for (const auto& [id, gone] : before) {
        // A burst letter must leave the trail as well, or path() would look up a piece that no
        // longer exists.
        std::erase(trail, id);
        scatterDebris(*this, gone.tile->centre(), theme::gold, 3);
        vanish(*gone.tile);
    }
    links.repaint();
}

void WordBoard::showWord(WordVerdict verdict) {
    for (const auto& [spot, piece] : pieces) {
        if (isInWord(spot)) {
            piece.tile->showChosen(colorOf(verdict), spot == trail.back());
        } else if (isLinked(ByMarks) && !trail.empty() && !canGoOnTo(spot)) {
            piece.tile->showUnlit();
        } else {
            piece.tile->showAtRest(pieceOf(spot));
        }
    }
    links.repaint();
}

// Gives no spot for a point off the grid or for a cell without a letter.
std::optional<int> WordBoard::spotIn(std::optional<Cell> cell) const {
    const BoardLetter* letter = cell ? field.letters().at(*cell) : nullptr;
    return letter != nullptr ? std::optional{letter->id} : std::nullopt;
}

std::optional<int> WordBoard::spotDraggedAt(Point at) const {
    return isLinked(Neighbours) ? spotIn(layout.cellNear(at)) : std::nullopt;
}

bool WordBoard::canGoOnTo(int spot) const {
    return reaches(pieceOf(trail.back()).reach, pieces.at(trail.back()).cell, pieces.at(spot).cell);
}

bool WordBoard::isFull() const { return isLinked(Anywhere) && trail.size() == longestFreeWord; }

void WordBoard::letterAdded(int spot) { pop(*pieces.at(spot).tile); }

void paintWordLinks(Painter& painter, const GridLayout& layout, const BoardPath& cells) {
    // Only the middle of each step is drawn, which leaves the letters clear.
    constexpr double clearShare = 0.37;
    // Starting at 1 means that a path of no cells or one draws nothing. Between centres 100 apart,
    // a bar runs from 37 to 63.
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const Point from = layout.box(cells[i - 1]).centre();
        const Point step = layout.box(cells[i]).centre() - from;
        painter.strokePath(Path::line(from + step * clearShare, from + step * (1 - clearShare)), theme::gold, 7);
    }
}

} // namespace quorbix
