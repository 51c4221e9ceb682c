/*
 * Makes a tile that starts blank, darkened and locked, and gets its letter and tap action only in
 * open(). The lock is added once, by the constructor, and renew() brings no new one.
 */
#include "games/wordbuild/tower_tile.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Millis slideTime = 300ms;
constexpr double crossSide = 26;
constexpr Size lockSize{18, 18};
constexpr double lockedShade = 0.3;

std::string nameOf(Cell cell) { return fmt::format("t_{}{}", cell.row, cell.col); }

} // namespace

TowerTile::TowerTile(Node& parent, Cell place, const GridLayout& grid)
    : WordTile{parent, nameOf(place), grid.box(place), ' ', randomSuit(parent.random())}, cell{place},
      mcX{addTakeBackCross(*this, face().centre(), crossSide)}, top{grid.area.y},
      lock{add<IconView>("mclock", face().centred(lockSize), Icon{"lock"}, theme::ink.faded(0.55))} {
    setBlank(true);
    setColor(colorOf(suit()).darker(lockedShade));
    setLook("locked");
    onPress([] {}); // keeps the tap from the backdrop, which would clear the word
}

void TowerTile::open(char first, Action onTap) {
    lock.remove();
    setLetter(first);
    // The suit drawn in the constructor stays; setting it again replaces the darkened colour.
    setSuit(suit());
    setBlank(false);
    onPress(std::move(onTap));
}

void TowerTile::renew(char next) {
    setLetter(next);
    setSuit(randomSuit(random()));
    // Only the offset moves. With the top at 100 and the box at 220 it runs from -120 through -60
    // at half time to 0.
    animate(slideTime, [this](double share) { setOffset({0, (top - box().y) * (1 - share)}); });
}

void TowerTile::mark(WordTile& tile, bool isChosen) {
    tile.setHighlight(isChosen);
    tile.setBlank(isChosen);
}

} // namespace quorbix
