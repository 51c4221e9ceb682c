/*
 * Runs a swap game as a chain of timed steps on top of PieceBoard. Two presses lead to a swap,
 * then checkPoints either finds runs and starts removal, fall and refill, or the swap is undone.
 * After each refill checkPoints runs again, which makes the cascade. allowPlay is false for the
 * whole chain, so no press can change the grid between two steps.
 */
#include "games/arcade/boards/swap_match_engine.hpp"

#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int columns = 7;
constexpr int seedCount = 2000;
constexpr PieceMotion swapping{200ms};
constexpr PieceMotion swappingBack{100ms};
constexpr PieceMotion falling{200ms};
constexpr PieceMotion dropping{300ms};
constexpr Millis fadeTime = 300ms;

PieceBoard::Plan planOf(const SwapMatchEngine::Rules& rules) {
    return {
        .room = rules.room,
        .cols = columns,
        .rows = rules.rows,
        .pitch = 32,
        .tray = rules.tray,
        .set = rules.set,
        .style = {.markerName = "terc", .marker = CardStyle::flat(theme::gold, 8), .markerThrobs = true},
        .nameOf = [](Cell cell) { return fmt::format("t_{}_{}", cell.row, cell.col); },
    };
}

bool shareAnEdge(Cell a, Cell b) { return std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1; }

} // namespace

SwapMatchEngine::SwapMatchEngine(Node& parent, Rules gameRules, Hooks gameHooks)
    : PieceBoard{parent, planOf(gameRules)}, rules{gameRules}, hooks{std::move(gameHooks)} {
    // Must come before the pieces are added, as addPiece wires a press only if a handler is set.
    onPiecePress([this](Cell cell) { clickMe(cell); });
    const KindGrid kinds = dealWithoutRuns(
        columns, rules.rows, [this] { return drawKind(); }, rules.bonusKind);
    for (const Cell cell : kinds.cells()) addPiece(cell, *kinds.at(cell));
}

int SwapMatchEngine::drawKind() const {
    // A fresh generator with one of 2000 seeds makes each draw, so a kind's odds follow from how
    // many of those seeds yield it.
    Random generator{static_cast<std::uint32_t>(random().index(seedCount))};
    return rules.drawKind(generator);
}

void SwapMatchEngine::clickMe(Cell cell) {
    if (!allowPlay) return;
    if (piece(cell).kind == rules.bonusKind) return collectBonus(cell);
    if (!chosen) return choose(cell);

    const Cell first = *chosen;
    // The choice is dropped whether or not a swap follows, so a second press on the same piece or
    // a distant one just clears the mark.
    choose(std::nullopt);
    if (shareAnEdge(first, cell) && piece(first).kind != piece(cell).kind) changePos(first, cell);
}

void SwapMatchEngine::choose(std::optional<Cell> cell) {
    if (chosen) piece(*chosen).setMarked(false);
    chosen = cell;
    if (chosen) piece(*chosen).setMarked(true);
}

void SwapMatchEngine::changePos(Cell first, Cell second) {
    allowPlay = false;
    swapPieces(first, second, swapping);
    // When runs are found, play stays locked here and moveDown unlocks it at the end of the
    // cascade.
    after(swapping.time, [this, first, second] {
        if (checkPoints()) return;
        hooks.swapFailed();
        swapPieces(first, second, swappingBack);
        after(swappingBack.time, [this] { allowPlay = true; });
    });
}

void SwapMatchEngine::collectBonus(Cell cell) {
    allowPlay = false;
    // The mark belongs to a cell, and the fall may bring another piece into it, so the choice is
    // cleared first.
    choose(std::nullopt);
    hooks.bonusCollected(cell);
    takeOff(cell).remove();
    moveDown();
}

bool SwapMatchEngine::checkPoints() {
    KindGrid kinds{columns, rules.rows};
    // Reads every cell, so the board must be full, as it is after a swap or a refill.
    for (const Cell cell : kinds.cells()) kinds.put(cell, piece(cell).kind);
    const std::vector<Cell> listed = findRuns(kinds, rules.bonusKind);
    hooks.runClock(listed.empty());
    if (listed.empty()) return false;

    for (int bonuses = countFourAlike(kinds, listed); bonuses > 0; --bonuses) hooks.fourAlike();
    removeRuns(listed);
    return true;
}

void SwapMatchEngine::removeRuns(const std::vector<Cell>& listed) {
    // Removals lie at least 0.6 s apart, so the sound never piles up.
    hooks.playRemovalSound();
    int points = 0;
    for (const Cell cell : listed) {
        BoardPiece& leaving = takeOff(cell);
        // Gives up the cell's name, which the next piece sent there will take.
        leaving.setName("X");
        leaving.tween({.alpha = 0}, fadeTime, Ease::Linear, [&leaving] { leaving.remove(); });
        points += hooks.removed(leaving);
    }
    // A run has at least three cells, so the second is there; in a first run of three it is the
    // middle one.
    floatPoints(*parent(), centreOf(listed[1], *parent()), points);
    after(fadeTime, [this] { moveDown(); });
}

void SwapMatchEngine::moveDown() {
    fall(falling);
    refillColumns([this] { return drawKind(); }, dropping);
    // The fall takes 200 ms and the drop 300 ms from the same moment, so this wait covers both.
    after(dropping.time, [this] { allowPlay = !checkPoints(); });
}

} // namespace quorbix
