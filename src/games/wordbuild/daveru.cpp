/*
 * Plays words on an 8 by 8 board where a tile with neighbours on its sides stays hidden under a
 * cover. deal() fills the map and then hides the enclosed tiles; wordAccepted() clears the cells
 * of a word, and updateBoard() uncovers what now lies open and sends off tiles left alone. The map
 * decides what is still in play: a cell is cleared at once, while its tile may still be moving on
 * the stage. When the map is empty, the clearance is celebrated.
 */
#include "games/wordbuild/daveru.hpp"

#include "games/common/letters.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int side = 8;
constexpr Score clearanceBonus = 150;
constexpr Millis fadeTime = 500ms;
constexpr Millis closingTime = 500ms;
constexpr double flightHeight = 150;
/// Of the combo and record tags from the middle of the board.
constexpr Point tagOffset{0, 60};
constexpr WordBar::Settings bar{.slots = 9, .slotWidth = 40, .pulseScale = 0.9 / 0.83};
constexpr auto backdrops =
    std::to_array<BackdropLook>({{theme::wordBuilding, {"wb_sunny"}}, {theme::shell, {"waves"}}});

void markTile(WordTile& tile, bool isChosen) { tile.setHighlight(isChosen); }

void flyOff(WordTile& tile) {
    tile.setName("gone");
    // The tile stays on the stage for the 500 ms of its flight, and must not be tapped into a word
    // during that time.
    tile.setTouchable(false);
    tile.tween({.y = tile.box().y - flightHeight, .alpha = 0}, fadeTime, Ease::Linear, [&tile] { tile.remove(); });
}

} // namespace

Daveru::Daveru(Node& parent, AppShell& appShell)
    : WordBarGame{parent, appShell, bar, markTile}, map{side, side},
      tfBest{add<Label>("tf_best", toolsBox.inset(word_controls::toolStep, 0), "WORD RECORD: 0",
                        TextStyle{19, theme::white})},
      tfCombo{add<FlashTag>("tf_combo", boardBox.centre() - tagOffset)}, tfRecord{add<FlashTag>(
                                                                             "tf_record", boardBox.centre() + tagOffset,
                                                                             19)} {
    addButtons();
    deal();
    showPoints(false);
    holder.setAlpha(0);
    holder.tween({.alpha = 1}, fadeTime, Ease::Linear);
}

void Daveru::addButtons() {
    btnHide.onPress([this] { showPoints(!showsPoints); });
    addBackdropSwitch(*this, "bg", toolsBox.rightPart(word_controls::toolWidth), backdrop, backdrops);

    auto& info = add<FlashTag>("info", btnSubmit.centre() + Point{0, 44}, 14);
    btnSubmit.onEnter([&info] { info.hold("SUBMIT SCORE!"); });
    btnSubmit.onLeave([&info] { info.dismiss(); });
    btnSubmit.onRelease([this] { closeRound(); });
}

void Daveru::deal() {
    constexpr GridLayout grid{boardBox.inset(0, 4), side, side};
    for (const Cell cell : map.cells()) {
        const char letter = getLetteren(random(), BandLetter::Q);
        auto& tile = holder.add<WordTile>(fmt::format("t_{}{}", cell.row + 1, cell.col + 1), grid.box(cell), letter,
                                          randomSuit(random()));
        tile.onPress([this, &tile] { tapTile(tile); });
        map.put(cell, {&tile, {}});
    }
    // This needs a second pass, because isEnclosed() reads the neighbours from the map, and in the
    // first pass those further on would still be missing. On a full board the 28 tiles of the edge
    // stay open and the inner 36 are hidden.
    for (const Cell cell : map.cells()) {
        if (!isEnclosed(cell)) continue;
        Piece& piece = *map.at(cell);
        // The cover hangs on the backdrop and not on holder, so it does not share holder's alpha
        // or its fade-in.
        piece.cover = addSocket(backdrop, piece.tile->box(), theme::glass);
        piece.cover->add<Label>("sign", piece.cover->bounds(), "?", TextStyle{22, theme::white.faded(0.45)});
        piece.tile->setAlpha(0);
        piece.tile->setBlank(true);
        // A tap on a hidden tile drops the current word instead of adding a letter the player
        // cannot see.
        piece.tile->onPress([this] { clearWord(); });
    }
}

void Daveru::wordAccepted(const std::vector<WordTile*>& tiles, int combo, Score value) {
    for (const Cell cell : map.filledCells()) {
        if (std::ranges::count(tiles, map.at(cell)->tile) == 0) continue;
        shrinkAway(*map.at(cell)->tile);
        map.clear(cell);
    }
    playSound(Sound::ComboSound);
    if (combo > 1) tfCombo.flash(fmt::format("{}x", combo));
    // Only a higher value counts, so equalling the record shows nothing.
    if (value > record) showRecord(value);
    updateBoard();

    // This is checked after updateBoard(), which may have emptied the map itself. A word that
    // leaves a single tile therefore clears the board too, since that tile is alone and flies off.
    if (!map.filledCells().empty()) return;
    playSound(Sound::ComboSound, 3);
    holder.hide();
    celebrateClearance(clearanceBonus);
}

void Daveru::showRecord(Score value) {
    record = value;
    tfBest.setText(fmt::format("WORD RECORD: {}", record));
    tfRecord.flash(fmt::format("RECORD {}", record));
}

void Daveru::updateBoard() {
    for (const Cell cell : map.filledCells()) {
        Piece& piece = *map.at(cell);
        // uncover() removes the cover, so a piece goes through this once.
        if (piece.cover && !isEnclosed(cell)) uncover(piece);
        // A lone tile has no neighbour, so clearing its cell during the loop cannot leave another
        // tile alone.
        if (!isAlone(cell)) continue;
        flyOff(*piece.tile);
        map.clear(cell);
    }
}

void Daveru::uncover(Piece& piece) {
    WordTile& tile = *piece.tile;
    piece.cover.remove();
    tile.setBlank(false);
    // Until the fade ends, a tap neither clears the word, as it did under the cover, nor chooses
    // the tile. The tween's last step puts in the normal handler.
    tile.onPress([] {});
    tile.tween({.alpha = 1}, fadeTime, Ease::Linear, [this, &tile] { tile.onPress([this, &tile] { tapTile(tile); }); });
}

void Daveru::closeRound() {
    auto& curtain = add<Card>("efekt", bounds(), CardStyle::flat(theme::shell, 0));
    curtain.makeCover();
    curtain.setAlpha(0);
    // The round is handed over only once the curtain is fully opaque.
    curtain.tween({.alpha = 1}, closingTime, Ease::Linear, [this] { handOver(); });
}

bool Daveru::isEnclosed(Cell cell) const {
    // A step from an edge cell leads off the grid, so this relies on at() giving null there, which
    // makes edge tiles count as open.
    return std::ranges::all_of(sideSteps, [&](Cell step) { return map.at(cell + step) != nullptr; });
}

bool Daveru::isAlone(Cell cell) const {
    return std::ranges::none_of(map.filledCells(), [cell](Cell other) {
        // Diagonal neighbours count as well: tiles at row 3, column 3 and at row 4, column 4 keep
        // each other on the board. The cell itself is among the filled ones and has to be left
        // out.
        return other != cell && std::abs(other.col - cell.col) <= 1 && std::abs(other.row - cell.row) <= 1;
    });
}

} // namespace quorbix
