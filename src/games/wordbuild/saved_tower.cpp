/*
 * Turns a tower into rows of cells for the store and back again. A column is described by how many
 * tiles are gone from its top and by the one open tile below them, so the cells follow entirely
 * from these. loadWordTower() uses this: it reads just the open cells, encodes the result again
 * and accepts the rows only if they match. A score of 0 means that no round waits.
 */
#include "games/wordbuild/saved_tower.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int goneCell = 0;
constexpr int lockedCell = 1;

/// Rows of cells from the top. An open tile is its letter and the number of its colour: "E3".
StoreValue::List encodedRows(const SavedTower& tower) {
    StoreValue::List rows;
    for (int row = 0; row < SavedTower::rowCount; ++row) {
        StoreValue::List cells;
        for (const SavedTower::Column& column : tower.columns) {
            // With gone = 2, the cells from the top are 0, 0, the open tile such as "E3", and then
            // 1 for each locked one. If gone equals rowCount, the column is all 0 and has no open
            // tile.
            if (row == column.gone) {
                cells.emplace_back(fmt::format("{}{}", column.letter, static_cast<int>(column.suit)));
            } else {
                cells.emplace_back(row < column.gone ? goneCell : lockedCell);
            }
        }
        rows.emplace_back(std::move(cells));
    }
    return rows;
}

bool isOpenCell(const std::string* text) {
    if (text == nullptr || text->size() != 2) return false;
    // The last character has to be a digit from 1 to 4, since readColumn() turns it into a
    // TileSuit without a further check.
    return text->front() >= 'A' && text->front() <= 'Z' && text->back() >= '1' && text->back() <= '4';
}

/// Looks at the open cells only.
SavedTower::Column readColumn(const StoreValue::List& rows, std::size_t col) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const StoreValue::List* cells = rows[row].list();
        const std::string* text = cells != nullptr && col < cells->size() ? (*cells)[col].text() : nullptr;
        if (isOpenCell(text)) return {static_cast<int>(row), text->front(), static_cast<TileSuit>(text->back() - '0')};
    }
    // A column without an open cell is taken as used up. If it was damaged instead, its cells are
    // not all 0, and the comparison in loadWordTower() rejects it.
    return {.gone = SavedTower::rowCount};
}

} // namespace

std::optional<SavedTower> loadWordTower(const Store& savedGames) {
    SavedTower tower{.score = savedGames.number("wordtower_score"),
                     .skips = savedGames.numberWithin("wordtower_skips", 0, SavedTower::mostSkips, -1)};
    const StoreValue::List* rows = savedGames.list("wordtower");
    // The fallback of -1 for the skips lies below their range, so it is refused here and not
    // mistaken for a count.
    if (tower.score <= 0 || tower.skips < 0 || rows == nullptr) return {};

    for (std::size_t col = 0; col < tower.columns.size(); ++col) tower.columns[col] = readColumn(*rows, col);
    // The rows are sound only if they are just what this tower would be saved as.
    if (encodedRows(tower) != *rows) return {};
    return tower;
}

void saveWordTower(Store& savedGames, const SavedTower& tower) {
    savedGames.set("wordtower_freshsave", 1);
    savedGames.set("wordtower", StoreValue{encodedRows(tower)});
    savedGames.set("wordtower_score", tower.score);
    savedGames.set("wordtower_skips", tower.skips);
    savedGames.flush();
}

void discardWordTower(Store& savedGames) {
    // The score alone is enough, because loadWordTower() turns down a score of 0 whatever the rows
    // hold.
    savedGames.set("wordtower_score", 0);
    savedGames.flush();
}

} // namespace quorbix
