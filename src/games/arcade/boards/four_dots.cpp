/*
 * Runs a timed round in which tapped dots gather in `corners` until they span a rectangle. A tap
 * goes from the board to traceMe, which adds the dot, turns the choice down through reject, or on
 * the fourth corner goes on to removeRectangle. The marks, the sockets above the board and the
 * points label mirror `corners`, and reset clears them together. Taps are ignored while the board
 * settles after a removal.
 */
#include "games/arcade/boards/four_dots.hpp"

#include "games/arcade/boards/board_scenes.hpp"
#include "ui/effects.hpp"

#include <fmt/format.h>
#include <set>

namespace quorbix {

namespace {

constexpr Seconds roundTime = 150s;
constexpr Seconds lastSeconds = 5s;
constexpr Millis readyTime = 1s;
constexpr std::size_t cornerCount = 4;
constexpr Score dotPoints = 10;
constexpr PieceMotion settling{400ms, Ease::OutElastic};
constexpr Rect previewBox = band(92, 66, 90);
constexpr double previewRise = 35;

/// Three or four different cells are corners of one rectangle when they lie in just two columns and two rows.
bool areCorners(const std::vector<Cell>& cells) {
    std::set<int> cols;
    std::set<int> rows;
    for (const Cell cell : cells) {
        cols.insert(cell.col);
        rows.insert(cell.row);
    }
    return cols.size() == 2 && rows.size() == 2;
}

// Three corners are enough, since they already reach both columns and both rows. The cells run
// column by column from the top left to the bottom right, so front() and back() are opposite
// corners; removeRectangle relies on that.
std::vector<Cell> spannedBy(const std::vector<Cell>& corners) {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Cell::col);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Cell::row);
    std::vector<Cell> cells;
    for (int col = left.col; col <= right.col; ++col) {
        for (int row = top.row; row <= bottom.row; ++row) cells.push_back({col, row});
    }
    return cells;
}

} // namespace

FourDots::FourDots(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, scene{add<Drawing>("scene", bounds(), board_scenes::confetti)},
      tfC{add<Label>("tf_c", previewBox, "", TextStyle{52, theme::gold})}, tally{add("tally", band(170, 38, 112))},
      board{addBoard()}, clock{add<Clock>("tf_limit", roundTime)} {
    add<Label>("info", band(636, 60), "Tap four dots of one colour\nthat are the corners of a rectangle.",
               TextStyle::sentence(17, theme::white));
    addExit("btnExit2").onPress([this] { handOver(); });
    addScorePill();
    showCorners();
    board.onPiecePress([this](Cell cell) { traceMe(cell); });
    board.fillAtRandom();
    clock.onTick([this] {
        if (clock.time() <= lastSeconds) playSound(Sound::Tick);
    });
    clock.onTimeUp([this] { handOver(); });

    showMute(false);
    playIntro(readyTime, [this] {
        showMute(true);
        clock.start();
        shell.stopAllSounds();
    });
}

PieceBoard& FourDots::addBoard() {
    return add<PieceBoard>(PieceBoard::Plan{
        .room = band(234, 376, 12),
        .cols = 8,
        .rows = 8,
        .pitch = 47,
        .tray = piece_trays::dots,
        .set = piece_sets::dots(shell.mainStore.isOn(option::colorBlind)),
        .style = {.markerRim = 5, .restScale = 0.78},
        .nameOf = [](Cell cell) { return fmt::format("c{}{}", cell.col, cell.row); },
    });
}

void FourDots::traceMe(Cell cell) {
    if (isSettling) return;
    // A second tap on a chosen dot drops the whole choice, which also keeps duplicates out of
    // `corners`.
    if (std::ranges::count(corners, cell) > 0) return reset();
    BoardPiece& dot = board.piece(cell);
    if (!corners.empty() && dot.kind != board.piece(corners.front()).kind) return reject(cell);

    corners.push_back(cell);
    dot.setMarked(true);
    dot.pulse(1.5, 100ms);
    // The fourth dot gets no click, because removal and rejection bring their own sounds.
    if (corners.size() < cornerCount) playSound(Sound::clickSound, 0.5);
    // Any two dots could be corners.
    if (corners.size() <= 2) return showCorners();
    // The third dot is already tested: (0,0), (3,0), (0,2) lie in two columns and two rows and
    // pass, while (1,2) as the third would make three columns.
    if (!areCorners(corners)) return reject(cell);

    showCorners();
    // Shown from the third corner on: columns 0 to 3 and rows 0 to 2 span 12 cells, so 120 points.
    tfC.setNumber(dotPoints * std::ssize(spannedBy(corners)));
    if (corners.size() == cornerCount) removeRectangle();
}

void FourDots::reject(Cell cell) {
    playSound(Sound::combo);
    shake(board.piece(cell));
    reset();
}

void FourDots::reset() {
    // The marks come off before the list is cleared, as the list tells which dots carry them.
    for (const Cell corner : corners) board.piece(corner).setMarked(false);
    corners.clear();
    tfC.setText("");
    showCorners();
}

void FourDots::showCorners() {
    tally.removeChildren();
    const std::vector<Rect> places = rowOf(cornerCount, tally.bounds(), 8);
    for (std::size_t i = 0; i < cornerCount; ++i) {
        tally.add<Card>("socket", places[i], CardStyle::flat(theme::glass, theme::pillCorner));
        if (i < corners.size()) addPieceFace(tally, "corner", places[i], board.piece(corners[i]).art);
    }
}

void FourDots::removeRectangle() {
    playSound(Sound::Closed, 2);
    playSound(Sound::StoneHit);
    // Emptying `corners` here keeps the later reset from unmarking the new dots that by then lie
    // in those cells.
    const std::vector<Cell> taken = spannedBy(std::exchange(corners, {}));
    const Score points = dotPoints * std::ssize(taken);
    addScore(points);
    // Slides the label up by previewRise, then puts it back empty; this takes 200 ms and so ends
    // before taps count again.
    tfC.tween({.y = previewBox.y - previewRise}, 200ms, Ease::Linear, [this] {
        tfC.setText("");
        tfC.setBox(previewBox);
    });

    for (const Cell cell : taken) {
        BoardPiece& dot = board.takeOff(cell);
        scatterDebris(board.debrisLayer(), dot.centre(), dot.art.color, 1);
        // Removed last, because the debris takes its place and colour from the dot.
        dot.remove();
    }
    // The mean of two opposite corners is the middle of the rectangle.
    floatPoints(*this, (board.centreOf(taken.front(), *this) + board.centreOf(taken.back(), *this)) * 0.5, points);
    board.fall(settling);
    board.refillColumns([this] { return board.randomKind(); }, settling);

    // Lasts as long as the settling motion, so that a tap cannot choose a dot that is still
    // moving.
    isSettling = true;
    after(settling.time, [this] {
        isSettling = false;
        reset();
    });
}

} // namespace quorbix
