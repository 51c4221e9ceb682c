/*
 * Plays a three-minute round in which closed loops are drawn on a ChainDrawEngine. During a drag
 * the engine's hooks keep the worth of the chain on show; on release a closed loop is scored and
 * taken off with all it encloses, and the board is refilled. The tiles stay hidden and the clock
 * waits until the opening banner has gone.
 */
#include "games/arcade/boards/colonies.hpp"

#include "games/arcade/boards/board_scenes.hpp"
#include "ui/banners.hpp"
#include "ui/effects.hpp"

namespace quorbix {

namespace {

constexpr Seconds roundTime = 180s;
constexpr Seconds lastSeconds = 5s;
constexpr Millis openingTime = 700ms;
/// How long the worth of a finished loop stays on show.
constexpr Millis worthTime = 300ms;
constexpr Score enclosedPoints = 50;

void pulse(BoardPiece& tile) { tile.pulse(1.2, 200ms); }

} // namespace

Colonies::Colonies(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, scene{add<Drawing>("scene", bounds(), board_scenes::anthill)},
      tfCurrent{add<Label>("tf_current", band(70, 56, 100), "", TextStyle{42, theme::white})}, board{addBoard()},
      clock{add<Clock>("tf_time", roundTime, Clock::Format::TimeText)} {
    addExit("btnQuit").onPress([this] { handOver(); });
    addScorePill();
    clock.onTick([this] {
        // Sounds on each tick from five seconds before the end.
        if (clock.time() <= lastSeconds) playSound(Sound::Tick, 1.5);
    });
    clock.onTimeUp([this] { handOver(); });

    showTiles(false);
    add<RoundBanner>("CLOSE THE LOOPS!", openingTime, [this] {
        showTiles(true);
        clock.start();
    }).setName("lvlInfo");
}

ChainDrawEngine& Colonies::addBoard() {
    // Read once, while the board is built, so a change of the option shows only in the next round.
    const bool colorBlind = shell.mainStore.isOn(option::colorBlind);
    return add<ChainDrawEngine>(
        PieceBoard::Plan{
            .room = band(172, 502, 12),
            .cols = 6,
            .rows = 8,
            .pitch = 57,
            .tray = piece_trays::colonies,
            .set = piece_sets::colonies(colorBlind),
            .style = {.markerRim = 5, .restScale = 0.781},
            .nameOf = [colorBlind](Cell) { return colorBlind ? "Tile_color" : "Tile40"; },
        },
        ChainDrawEngine::Rules{.reachSquared = 925, .closesLoops = true},
        ChainDrawEngine::Hooks{
            .pressed = pulse,
            .steppedOnto = [this](BoardPiece& tile, const DrawnChain& chain) { stepOnto(tile, chain); },
            .moved = [this](const DrawnChain& chain) { tfCurrent.setNumber(worthOf(chain)); },
            .released = [this](const DrawnChain& chain, Point at) { stopDrawing(chain, at); },
        });
}

void Colonies::showTiles(bool shown) {
    for (const Cell cell : board.pieces().cells()) {
        board.piece(cell).setVisible(shown);
        if (shown) popIn(board.piece(cell));
    }
}

void Colonies::stepOnto(BoardPiece& tile, const DrawnChain& chain) {
    // The step that closes the loop plays this sound as well as the usual one.
    if (chain.isClosed()) playSound(Sound::Closed, 3, 0, 100ms);
    playSound(Sound::ChainSound2);
    pulse(tile);
}

// Goes by place alone: enclosed cells count whatever the colour of their pieces.
std::vector<Cell> Colonies::checkInside(const DrawnChain& chain) const {
    std::vector<Cell> inside = board.pieces().cells();
    std::erase_if(inside, [&](Cell cell) { return !chain.encloses(cell); });
    return inside;
}

// The length counts by its square, so one long loop beats two short ones: a length of 12 gives
// 288, two of 6 give 72 each. A length of 8 around one cell is worth 2 * 64 + 50 = 178.
Score Colonies::worthOf(const DrawnChain& chain) const {
    return 2 * chain.length() * chain.length() + enclosedPoints * std::ssize(checkInside(chain));
}

void Colonies::stopDrawing(const DrawnChain& chain, Point at) {
    // An open chain earns nothing and leaves its pieces where they are.
    if (!chain.isClosed()) return;
    after(worthTime, [this] { tfCurrent.setText(""); });
    playSound(Sound::StoneHit, 2);
    addScore(worthOf(chain));
    floatPoints(*this, at, worthOf(chain));

    for (const Cell cell : board.pieces().cells()) {
        // Pieces on the loop and inside it are taken off the grid at once and fade out on their
        // own. The grid must have these gaps before fallAndRefill(), which fills only empty cells.
        if (chain.holds(cell) || chain.encloses(cell)) vanish(board.takeOff(cell), 150ms);
    }
    board.fallAndRefill();
}

} // namespace quorbix
