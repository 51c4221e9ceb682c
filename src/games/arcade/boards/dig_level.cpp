/*
 * Plays one level: a tap on a group of like blocks or on a diamond earns points and uses up one
 * dig. The level ends when the digs are spent or the settled board has no group left; the last
 * level ends as soon as its target is reached. Reaching the target sets completed but otherwise
 * lets play go on for more points. Once end is set, taps are ignored and no second ending can
 * begin. The owner hears of a win through won, and then of the outcome through over.
 */
#include "games/arcade/boards/dig_level.hpp"

#include "games/arcade/boards/piece_art.hpp"
#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr std::size_t smallestGroup = 2;
constexpr std::size_t diamondCount = 5;
constexpr std::size_t debrisCount = 4;
constexpr int digsAtWarning = 5;
constexpr Score diamondPoints = 250;
constexpr Score targetPoints = 300;
constexpr Millis levelBannerTime = 1800ms;
constexpr Millis targetBannerTime = 2075ms;
constexpr Millis endDelay = 1500ms;
constexpr std::string_view diamondPicture = "💎";

// The area divides evenly into square cells: 352 / 11 = 32 and 608 / 19 = 32.
constexpr GridLayout wall{{24, 106, 352, 608}, 11, 19};
constexpr CrushBoard::Settings boardSettings{
    .layout = wall,
    .fallTime = frameTime,
    .slideTime = frameTime,
    .timesArePerCell = true,
};
constexpr DebrisThrow chipThrow{
    .leastRise = 6, .mostRise = 12, .sideways = 2, .gravity = 3, .floor = wall.area.bottom()};

void paintBlanks(Painter& painter, Rect /*stage*/) {
    painter.fillRect(wall.area, 0, piece_trays::wall);
    // Painting every second cell gives a chequered wall only because 11 and 19 are odd. With an
    // even number of cells in a line, the dark ones would form stripes.
    for (int cell = 0; cell < wall.cols * wall.rows; cell += 2) painter.fillRect(wall.box(cell), 0, Color{0x271A15});
}

/// A block's type is its kind plus one.
Block dealBlock(Node& board, Rect box) {
    const int kind = board.random().between(0, 2);
    return {kind + 1, &addPieceFace(board, "Block_DM", box, piece_sets::crystals()[kind])};
}

Rect underPill(Rect pill) { return {pill.x, 58, pill.width, 30}; }

} // namespace

DigLevel::DigLevel(Node& parent, GameClip& owner, Goal levelGoal, Hooks gameHooks)
    : Node{parent, "level"}, game{owner}, goal{levelGoal}, hooks{std::move(gameHooks)},
      numberDisplay{add<Pill>("numberDisplay", underPill(top_bar::score), Icon{"grid_view"}, buttons::pill.sized(17))},
      tfDigs{add<Pill>("tf_digs", underPill(top_bar::clock), Icon{"hardware"}, buttons::pill.sized(17))},
      blanks{addBlanks()}, board{add<CrushBoard>(boardSettings, dealBlock)}, debris{add("debris")},
      mcCombo{add<BoardBanner>("mcCombo", band(216, 50, 80))}, mcScore{add<FlyingPoints>("mcScore", "tf_letter")},
      efekt2{add<BoardBanner>("efekt2", band(120, 84, 44))} {
    showCounts();
    board.onTilePress([this](Cell cell) { clickBlock(cell); });
    board.onSettled([this] {
        // The dig limit may have ended the level already, because clickBlock() counts the dig
        // before it sets the blocks moving. Without the check on end, the level would then end
        // twice.
        if (!end && !board.hasGroupOf(smallestGroup)) runOutOfMoves();
    });
    efekt2.play({.look = "level",
                 .title = fmt::format("LEVEL {}", goal.level),
                 .detail = fmt::format("DIG OUT {} DIAMONDS!", goal.total),
                 .color = theme::tile,
                 .titleName = "tf_level",
                 .detailName = "tf_destroy"},
                levelBannerTime);
}

Node& DigLevel::addBlanks() {
    Node& layer = add<Drawing>("blanks", bounds(), paintBlanks);
    // All cells are shuffled and the first five kept, so no two diamonds share a cell. The grid
    // made here serves only to list the cells.
    std::vector<Cell> places = random().shuffled(TileGrid<Block>{wall.cols, wall.rows}.cells());
    places.resize(diamondCount);
    for (const Cell place : places) {
        Node& diamond = layer.add("diamond", wall.box(place));
        diamond.add<Picture>("picture", diamond.bounds().inset(2), diamondPicture);
        diamond.onPress([this, &diamond] { clickHammer(diamond); });
    }
    return layer;
}

void DigLevel::clickBlock(Cell cell) {
    if (end) return;
    const std::vector<Cell> group = board.groupAt(cell);
    // A single block is refused before anything is counted, so a wrong tap costs no dig.
    if (group.size() < smallestGroup) {
        game.playSound(Sound::wrong51, 2);
        return shake(*board.block(cell).node);
    }

    // The place and the art are read while the block is still there, as removeBlocks() comes
    // further down.
    const Point at = pointFrom(board, board.block(cell).node->centre());
    // Undoes the plus one of dealBlock(): type 3 is crystals()[2].
    const PieceArt& art = piece_sets::crystals()[board.block(cell).type - 1];
    // A large group throws no more than four chips, and a pair throws two.
    for (const Cell chip : std::span{group}.first(std::min(group.size(), debrisCount))) {
        explode(addPieceFace(debris, "BlockExplode_DM", wall.box(chip).inset(4), art), chipThrow);
    }
    board.removeBlocks(group);

    const auto size = static_cast<int>(group.size());
    removed += size;
    // Points grow with the square of the group: five blocks at once bring 25, but taken as two and
    // three only 4 + 9 = 13.
    addScore(size * size, at);
    // Checked before the dig is counted, so a target reached with the very last dig still wins the
    // level.
    if (removed >= goal.total && !completed) reachTarget(at);
    decreaseBomb();
    game.playSound(Sound::StoneHit);
    board.moveBlocks();
}

// A diamond costs a dig like a group does, but adds nothing to the blocks removed and so does not
// help towards the target.
void DigLevel::clickHammer(Node& diamond) {
    if (end) return;
    game.playSound(Sound::Found);
    for (std::size_t i = 0; i < debrisCount; ++i) {
        explode(debris.add<Picture>("BlockExplode_DM", diamond.box().inset(5), diamondPicture), chipThrow);
    }
    diamond.remove();
    addScore(diamondPoints, diamond.centre());
    decreaseBomb();
}

void DigLevel::addScore(Score points, Point at) {
    game.addScore(points);
    mcScore.rise(fmt::format("+{}", points), at - Point{0, 50}, 80);
}

void DigLevel::reachTarget(Point at) {
    completed = true;
    game.playSound(Sound::ComboSound);
    addScore(targetPoints, at);
    numberDisplay.setIcon({"check_circle"});
    pop(numberDisplay);
    if (goal.isLast) {
        // Set here so that decreaseBomb(), which still follows for this dig, updates the counts
        // but starts no second ending. All points are added before won(), because the owner takes
        // the total from the score at that moment.
        end = true;
        efekt2.play({.look = "gameComplete", .title = "ALL DUG OUT!", .color = theme::greenTile});
        hooks.won();
        return hooks.over(true);
    }
    // The current dig is not in bombs yet, hence the minus one: with a limit of 20 and 7 counted,
    // this is the eighth dig and 12 remain.
    efekt2.play({.look = "complete",
                 .title = "TARGET REACHED!",
                 .detail = fmt::format("YOU HAVE {} MORE MOVES!", goal.limitdigs - bombs - 1),
                 .color = theme::greenTile,
                 .detailName = "tf_free"},
                targetBannerTime);
}

// Counts upwards: bombs is the number of digs used. With a limit of 20 the warning comes at 15 and
// the end at 20. A limit of 5 or less gives no warning, as the count is at least 1 here.
void DigLevel::decreaseBomb() {
    ++bombs;
    showCounts();
    if (end) return;
    if (bombs == goal.limitdigs - digsAtWarning) {
        mcCombo.play({.look = "left", .title = fmt::format("{} DIGS LEFT!", digsAtWarning)}, 1s);
    }
    if (bombs == goal.limitdigs) runOutOfDigs();
}

void DigLevel::showCounts() {
    numberDisplay.setText(fmt::format("{}/{}", removed, goal.total));
    tfDigs.setText(fmt::format("{}/{}", bombs, goal.limitdigs));
}

void DigLevel::runOutOfDigs() {
    for (const Cell cell : board.blocks().filledCells()) board.block(cell).node->setAlpha(0.3);
    endLevel({.look = "nodigs", .title = "NO DIGS LEFT!", .color = theme::pinkTile});
}

void DigLevel::runOutOfMoves() { endLevel({.look = "nomoves", .title = "NO MOVES LEFT!", .color = theme::pinkTile}); }

// The outcome depends on completed, not on what ended the level, so ifLost is shown only when the
// target was missed. won() is called at once and does not wait for the delay, so a player who
// leaves during it keeps the win.
void DigLevel::endLevel(const BoardBanner::Message& ifLost) {
    end = true;
    if (completed) {
        game.playSound(Sound::SuccessSound);
        efekt2.play({.look = "nomovescomplete", .title = "WELL DUG!", .color = theme::greenTile});
        board.hide();
        hooks.won();
    } else {
        game.playSound(Sound::endSound);
        efekt2.play(ifLost);
    }
    // Reading completed later is sound because taps are ignored once end is set, so it can no
    // longer change.
    after(endDelay, [this] { hooks.over(completed); });
}

} // namespace quorbix
