/*
 * Lets a finger lay a three by three cage over a grid of letters, and reports what is then
 * pressed. The optional cage centre is the state: while it is empty, touches move a preview and a
 * lift fixes the cage; once it is set, touches go to the handlers until releaseCage. The grid of
 * pointers tells which tiles are in play. A tile taken off it is passed over by touches and
 * colouring, even while its node is still shrinking on the screen.
 */
#include "games/wordbuild/cage_grid.hpp"

#include "games/common/letters.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr double spacer = 50;
constexpr GridLayout grid{{0, 0, 7 * spacer, 11 * spacer}, 7, 11};
/// The three cells that never hold a tile.
constexpr Rect perch = grid.box({3, 4}).united(grid.box({3, 6}));
constexpr int cageSide = 3;
/// Pale, so that the letter of a half seen tile can still be read on it.
constexpr CardStyle cageCard{.fill = theme::white, .corners = 12, .outline = theme::ink};
constexpr double dimmed = 0.5;
constexpr double previewSide = 108;
constexpr double previewLift = 15;
constexpr Millis retireTime = 500ms;
constexpr Millis renewTime = 200ms;

Cell centreFor(Cell touched) {
    // Keeps the whole cage on the grid: a touch on column 0, row 10 gives the centre 1, 9, and so
    // columns 0 to 2 and rows 8 to 10.
    return {std::clamp(touched.col, 1, grid.cols - 2), std::clamp(touched.row, 1, grid.rows - 2)};
}

bool isAround(Cell cell, std::optional<Cell> centre) {
    return centre && std::abs(cell.col - centre->col) <= 1 && std::abs(cell.row - centre->row) <= 1;
}

class CageTile : public WordTile {
public:
    CageTile(Node& parent, Cell place)
        : WordTile{parent, "tile", grid.box(place), getLetteren(parent.random(), BandLetter::Q)}, cell{place},
          cross{addTakeBackCross(*this, {spacer - 11, 11}, 16)} {}

    // The tile remembers its place, so it can be found in the grid and put back there after it has
    // been taken off.
    const Cell cell;
    Node& cross;
};

} // namespace

CageGrid::CageGrid(Node& parent, Point topLeft, Handlers gridHandlers)
    : Node{parent, "holder", grid.area.moved(topLeft)}, handlers{std::move(gridHandlers)}, tiles{grid.cols, grid.rows},
      sablona{add<Card>("sablona", grid.box(0).inset(-spacer - 3), cageCard)} {
    add<Picture>("parrot", perch.inset(3), "🦜");
    for (const Cell cell : tiles.cells()) {
        // Of the 77 cells, the 3 under the picture stay empty, which leaves 74 tiles.
        if (perch.contains(grid.box(cell).centre())) continue;
        auto& tile = add<CageTile>(cell);
        // The tile under the first touch reports the whole drag. Its own cell is passed as the
        // pressed one, and the point is converted so that follow can find the cell the finger is
        // over now.
        tile.onDrag([this, &tile](const Touch& touch) { follow(touch.phase, tile.cell, pointFrom(tile, touch.at)); });
        tiles.put(cell, &tile);
    }
    showCage({});
}

void CageGrid::follow(TouchPhase phase, Cell pressed, Point at) {
    std::optional<Cell> touched = grid.cellAt(at);
    // A cell without a tile counts as no touch, so lifting there fixes no cage and just ends the
    // preview.
    if (touched && tiles.at(*touched) == nullptr) touched.reset();
    const bool lifts = phase == TouchPhase::Release;

    if (!cage) {
        showPreview(lifts ? std::nullopt : touched);
        if (!lifts || !touched) return;
        // The cage has to be set before the tiles are shown again, because showTile dims the free
        // ones only when there is a cage.
        cage = centreFor(*touched);
        showCage(cage);
        handlers.cageFixed();
    } else if (touched && isAround(pressed, cage)) {
        // Tiles in the cage act on the press alone. A touch that begins in the cage and lifts
        // outside it does nothing, since the branch below needs both ends outside.
        if (phase == TouchPhase::Press) handlers.pressedInside(**tiles.at(*touched));
    } else if (touched && lifts && !isAround(*touched, cage)) {
        handlers.tappedOutside();
    }
}

void CageGrid::showPreview(std::optional<Cell> touched) {
    preview.remove();
    showCage(touched ? std::optional{centreFor(*touched)} : std::nullopt);
    if (!touched) return;

    const Rect under = grid.box(*touched);
    // Centred above the touched tile but kept within the grid's width: for column 0, 25 - 54 = -29
    // becomes 0. Upwards it may leave the grid, as far as the top of the parent.
    const Rect place{std::clamp(under.centre().x - previewSide / 2, 0.0, grid.area.width - previewSide),
                     std::max(under.y - previewLift - previewSide, -box().y), previewSide, previewSide};
    preview = add<Card>("cage", place, CardStyle{.fill = theme::ink, .corners = 14, .outline = theme::white});
    const GridLayout cells{preview->bounds().inset(6), cageSide, cageSide};
    for (int i = 0; i < cageSide * cageSide; ++i) {
        // Counts down the columns: i = 5 is column 1, row 2, and its label is c6. A cell without a
        // tile shows a dash.
        const Cell step{i / cageSide, i % cageSide};
        WordTile* const* tile = tiles.at(centreFor(*touched) + step + Cell{-1, -1});
        preview->add<Label>(numbered("c", i + 1), cells.box(step), std::string{tile ? (*tile)->letter() : '-'},
                            TextStyle{22, theme::white});
    }
}

void CageGrid::showCage(std::optional<Cell> centre) {
    sablona.setVisible(centre.has_value());
    if (centre) sablona.setCentre(grid.box(*centre).centre());
    for (const Cell cell : tiles.filledCells()) showTile(**tiles.at(cell), isAround(cell, centre));
}

void CageGrid::showTile(WordTile& tile, bool isCaged) const {
    tile.setColor(isCaged ? theme::yellowTile : theme::tile);
    tile.setLook(isCaged ? "caged" : "free");
    tile.setAlpha(cage && !isCaged ? dimmed : 1);
}

void CageGrid::releaseCage() {
    cage.reset();
    showCage({});
}

void CageGrid::mark(WordTile& tile, bool isChosen) {
    tile.setAlpha(isChosen ? dimmed : 1);
    tile.setLook(isChosen ? "chosen" : "caged");
    // The cast throws for any other kind of tile, so only tiles made by this grid may be passed.
    dynamic_cast<CageTile&>(tile).cross.setVisible(isChosen);
}

Cell CageGrid::takeOff(const WordTile& tile) {
    const Cell cell = dynamic_cast<const CageTile&>(tile).cell;
    tiles.clear(cell);
    return cell;
}

void CageGrid::retire(WordTile& tile) {
    // Off the grid first, so that nothing colours the tile or reports it as touched while it
    // shrinks. Its cell stays empty afterwards.
    takeOff(tile);
    tile.setName("gone");
    tile.setTouchable(false);
    tile.tween({.scale = 0}, retireTime, Ease::Linear, [&tile] { tile.remove(); });
}

void CageGrid::showNewLetter(WordTile& tile) {
    tile.setTouchable(false);
    // takeOff runs as the capture is made, before the shrinking starts, so the cell is empty for
    // that time and is filled again with the new letter.
    tile.tween({.scale = 0}, renewTime, Ease::Linear, [this, &tile, cell = takeOff(tile)] {
        tile.setLetter(getLetteren(random(), BandLetter::Q));
        tile.setTouchable(true);
        tile.tween({.scale = 1}, renewTime, Ease::Linear);
        tiles.put(cell, &tile);
        // The cage may have been fixed or released during the shrinking, so the look is worked out
        // from the cage as it is now.
        showTile(tile, isAround(cell, cage));
    });
}

} // namespace quorbix
