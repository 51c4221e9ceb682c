/*
 * Turns a drag over the board into a chain of cells, shows it as a line and reports it to the game
 * through hooks. follow() sorts the touches into startDrawing(), drawing() and stopDrawing(), and
 * the chain exists from an accepted press until the release. While it does, traceLine() reads the
 * pieces' centres anew in each frame and stores the points that the canvas paints. The remaining
 * methods let the game remove a chain, refill the board and ask whether neighbours of a kind are
 * left.
 */
#include "games/arcade/boards/chain_draw_engine.hpp"

#include "games/arcade/boards/board_effects.hpp"

namespace quorbix {

namespace {
constexpr double lineWidth = 4;
constexpr double bandWidth = 10;
constexpr PieceMotion entering{200ms};
} // namespace

ChainDrawEngine::ChainDrawEngine(Node& parent, Plan boardPlan, Rules gameRules, Hooks gameHooks)
    : PieceBoard{parent, std::move(boardPlan)}, rules{gameRules}, hooks{std::move(gameHooks)}, canvas{addCanvas()} {
    fillAtRandom();
    onDrag([this](const Touch& touch) { follow(touch); });
}

Drawing& ChainDrawEngine::addCanvas() {
    const double pitch = layout.cellSize().width;
    // The canvas reaches one cell width past the board on each side, which leaves room for line
    // points above the top row. Its position is therefore not the board's origin, and traceLine()
    // subtracts it from each point.
    return tiles.add<Drawing>("canvas", bounds().inset(-pitch), [this, pitch](Painter& painter, Rect) {
        if (line.size() > 1)
            painter.strokePath(Path::through(line), lineColor, rules.markColor ? bandWidth : lineWidth);
        if (!rules.closesLoops || line.empty()) return;
        // Where the loop has to come back to.
        const Rect start = Rect::around(line.front(), {pitch, pitch}).inset(lineWidth / 2);
        painter.strokePath(Path::ellipse(start), theme::gold, lineWidth);
    });
}

void ChainDrawEngine::follow(const Touch& touch) {
    // The release is handled before the cell is looked up, so that letting go outside the board
    // still ends the chain.
    if (touch.phase == TouchPhase::Release) return stopDrawing(touch.at);
    const std::optional<Cell> cell = layout.cellAt(touch.at);
    if (!cell || piece(*cell).isParked()) return;
    touch.phase == TouchPhase::Press ? startDrawing(*cell) : drawing(*cell, touch.at);
}

void ChainDrawEngine::startDrawing(Cell cell) {
    chain.emplace(cell, rules.closesLoops);
    showMarks();
    traceLine();
    // The line keeps to pieces that are still on their way.
    tracing = everyFrame([this] { traceLine(); });
    if (hooks.pressed) hooks.pressed(piece(cell));
}

void ChainDrawEngine::drawing(Cell cell, Point at) {
    // There is no chain when the press fell beside the board or on a parked piece. Such a drag is
    // ignored to its end.
    if (!chain) return;
    // Squares are compared, so a reachSquared of 925 means about 30.4 units from the centre. The
    // cell's centre counts, not that of a piece still falling towards it.
    if (std::pow(distance(at, layout.box(cell).centre()), 2) < rules.reachSquared) {
        // The kind is compared with the chain's first piece, not with the one before.
        const auto step = chain->stepTo(cell, piece(cell).kind == piece(chain->cells().front()).kind);
        if (step == DrawnChain::Step::Forward && hooks.steppedOnto) hooks.steppedOnto(piece(cell), *chain);
        showMarks();
        traceLine();
    }
    if (hooks.moved) hooks.moved(*chain);
}

void ChainDrawEngine::stopDrawing(Point at) {
    // The chain is emptied first, so the two calls below clear the marks and the line. The hook
    // then gets the local copy and is free to change the board.
    const std::optional<DrawnChain> drawn = std::exchange(chain, std::nullopt);
    if (!drawn) return;
    tracing.stop();
    showMarks();
    traceLine();
    if (hooks.released) hooks.released(*drawn, parent()->pointFrom(*this, at));
}

void ChainDrawEngine::showMarks() {
    // Without a markColor the pieces are marked only once the loop is closed. When there is no
    // chain this is false, which also keeps the loop below from asking an empty optional.
    const bool isMarked = chain && (rules.markColor || chain->isClosed());
    for (const Cell cell : pieces().cells()) piece(cell).setMarked(isMarked && chain->holds(cell));
}

void ChainDrawEngine::traceLine() {
    std::vector<Point> points;
    if (chain) {
        for (const Cell cell : chain->cells()) {
            Point centre = piece(cell).centre();
            // A piece dropping in from far above is held half a cell over the top edge: with cells
            // 50 high, a centre at -300 is drawn at -25.
            centre.y = std::max(centre.y, -layout.cellSize().height / 2);
            points.push_back(centre - canvas.position());
        }
        const Color own = piece(chain->cells().front()).art.color;
        lineColor = chain->isClosed() ? theme::white : rules.markColor.value_or(own);
    }
    // This runs in each frame of a drag, so a line that has not moved is not painted again.
    if (points == line) return;
    line = std::move(points);
    canvas.repaint();
}

void ChainDrawEngine::explodeChain(const DrawnChain& taken, double floor) {
    for (const Cell cell : taken.cells()) {
        BoardPiece& leaving = takeOff(cell);
        explode(addPieceFace(debrisLayer(), "debris", layout.box(cell), leaving.art),
                {.leastRise = 12, .mostRise = 20, .sideways = 4, .gravity = 3, .floor = floor});
        leaving.remove();
    }
}

/// Row by row from the bottom, each from the right.
std::vector<Cell> ChainDrawEngine::cellsFromBelow() const {
    std::vector<Cell> cells = pieces().cells();
    std::ranges::sort(cells, std::greater{}, [](Cell cell) { return std::pair{cell.row, cell.col}; });
    return cells;
}

// The gaps are collected after the fall, when the old pieces have settled into their new cells.
// They are ordered from below, so the first is in the lowest row with a gap. If that is row 2,
// each new piece is given a drop of 3 rows. With no gaps the loop does not run and front() is not
// called.
void ChainDrawEngine::fallAndRefill(bool parked) {
    fall(rules.fall);
    std::vector<Cell> empty = cellsFromBelow();
    std::erase_if(empty, [this](Cell cell) { return pieces().at(cell) != nullptr; });
    for (const Cell cell : empty) {
        addPiece(cell, randomKind()).setParked(parked);
        dropIn(cell, empty.front().row + 1, rules.drop);
    }
}

void ChainDrawEngine::admitParked(int count) {
    std::vector<Cell> waiting = cellsFromBelow();
    std::erase_if(waiting, [&](Cell cell) { return !piece(cell).isParked(); });
    // Asking for more pieces than are waiting admits all of them. The count must not be negative,
    // as it is converted to an unsigned size.
    waiting.resize(std::min<std::size_t>(waiting.size(), count));
    for (const Cell cell : waiting) {
        piece(cell).setParked(false);
        dropIn(cell, waiting.front().row + 1, entering);
    }
}

// Parked pieces are left out because they cannot be drawn over. A pair is enough for a yes, which
// does not promise that a loop can be closed.
bool ChainDrawEngine::hasChainLeft() const {
    std::vector<Cell> inPlay = pieces().cells();
    std::erase_if(inPlay, [this](Cell cell) { return piece(cell).isParked(); });
    return std::ranges::any_of(inPlay, [&](Cell a) {
        return std::ranges::any_of(inPlay,
                                   [&](Cell b) { return touchesAround(a, b) && piece(a).kind == piece(b).kind; });
    });
}

} // namespace quorbix
