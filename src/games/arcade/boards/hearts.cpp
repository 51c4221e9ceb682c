/*
 * Runs a chain-linking game in three modes on one board. While a chain is drawn the engine calls
 * showChain, which previews its worth on the bar and label; on release it calls stopDrawing, which
 * pays, clears and refills. The mode picks the limit: a count of moves, a clock, or in Challenge
 * the lack of a further chain. `movesLeft` and `clock` are set just in the mode that needs them,
 * so other code must check the mode or the reference first.
 */
#include "games/arcade/boards/hearts.hpp"

#include "games/arcade/boards/board_scenes.hpp"
#include "ui/effects.hpp"

namespace quorbix {

namespace {

constexpr Seconds roundTime = 60s;
constexpr Seconds lastSeconds = 5s;
constexpr Millis loadingTime = 750ms;
constexpr int shortestChain = 2;
// The goal label above the bar spells out this number and fullBarPoints, so it must change with
// them.
constexpr int fullBar = 8;
constexpr Score fullBarPoints = 750;
/// The shortest chain that lets parked hearts enter.
constexpr int retez = 5;
constexpr double debrisFloor = 700;
constexpr Rect barBox = band(186, 22);
constexpr Rect footBox = band(640, 60);

struct ModeTexts {
    const char* banner;
    const char* info;
};

// In the order of Hearts::Mode, because textsOf uses the mode's value as the index.
constexpr auto modeTexts = std::to_array<ModeTexts>({
    {"25 MOVES!", "You have 25 moves.\nMake every chain a long one."},
    {"60 SECONDS!", "You have 60 seconds.\nLink as fast as you can."},
    {"CHALLENGE!", "Only chains of 5 or more\nbring new hearts in."},
});

const ModeTexts& textsOf(Hearts::Mode mode) { return modeTexts.at(static_cast<std::size_t>(mode)); }

// The square makes one long chain worth more than two short ones: 4 hearts give 160, 7 give 490,
// and 8 give 640 + 750 = 1390.
Score worthOf(int length) { return length * length * 10 + (length >= fullBar ? fullBarPoints : 0); }

} // namespace

Hearts::Hearts(Node& parent, AppShell& appShell, Mode playedMode)
    : GameClip{parent, appShell}, mode{playedMode}, scene{add<Drawing>("scene", bounds(), board_scenes::sweethearts)},
      tfBonus{add<Label>("tf_bonus", band(84, 70, 70), "", TextStyle{52, theme::gold})},
      track{add<Card>("track", barBox, CardStyle::flat(theme::well, theme::pillCorner))},
      scaler{track.add<Card>("scaler", track.bounds())}, board{addBoard()}, lvlInfo{add<BoardBanner>(
                                                                                "lvlInfo", band(80, 76, 40))} {
    info = add<Label>("info", footBox, textsOf(mode).info, TextStyle::sentence(17, theme::white));
    track.add<Label>("goal", track.bounds().moved({0, -25}).inset(4, 0), "8 HEARTS: +750",
                     TextStyle{14, theme::white, Align::Right});
    for (const Rect pip : rowOf(fullBar, track.bounds(), 0)) {
        track.add<IconView>("pip", pip.inset(4), Icon{"favorite"}, theme::white.faded(0.55));
    }
    // The bar is created at the full width of its track, so it has to be emptied once before play.
    showChain(0);
    addExit("btnQuit").onPress([this] { handOver(); });
    addScorePill("tf_score", mode == Mode::Challenge ? top_bar::middle : top_bar::score);
    addLimit();

    showMute(false);
    playIntro(loadingTime, [this] { startLimit(); });
}

ChainDrawEngine& Hearts::addBoard() {
    // Read once for both the piece set and the node names, so that the two agree.
    const bool colorBlind = shell.mainStore.isOn(option::colorBlind);
    return add<ChainDrawEngine>(
        PieceBoard::Plan{
            .room = band(236, 376, 12),
            .cols = 5,
            .rows = 5,
            .pitch = 65,
            .tray = piece_trays::hearts,
            .set = piece_sets::hearts(colorBlind),
            .style = {},
            .nameOf = [colorBlind](Cell) { return colorBlind ? "Heart_color" : "Heart"; },
            .holeColor = Color{0xF0D5D8},
        },
        ChainDrawEngine::Rules{.reachSquared = 880},
        ChainDrawEngine::Hooks{
            .steppedOnto = [](BoardPiece& heart, const DrawnChain&) { heart.pulse(1.3, 100ms); },
            .moved = [this](const DrawnChain& chain) { showChain(chain.length()); },
            .released = [this](const DrawnChain& chain, Point at) { stopDrawing(chain, at); },
        });
}

// Both limits get the name mcLimit, whichever is in use. Challenge adds neither, and ends through
// showStuck or the exit button.
void Hearts::addLimit() {
    if (mode == Mode::Moves) {
        movesLeft = add<Pill>("tf_time", top_bar::clock, Icon{"swipe"});
        movesLeft->setName("mcLimit");
        movesLeft->setNumber(moves);
    } else if (mode == Mode::Timed) {
        clock = add<Clock>("tf_time", roundTime);
        clock->setName("mcLimit");
        clock->onTick([this] {
            // Sounds from 5 s down to above zero; at zero the time-up handler takes over.
            if (clock->time() > 0s && clock->time() <= lastSeconds) playSound(Sound::Tick, 1.5);
        });
        clock->onTimeUp([this] { handOver(); });
    }
}

void Hearts::startLimit() {
    showMute(true);
    lvlInfo.play({.look = "mode", .title = textsOf(mode).banner, .titleName = "tf"}, 500ms);
    playSound(Sound::LevelSound);
    if (clock) clock->start();
}

void Hearts::showChain(int length) {
    const bool isFull = length >= fullBar;
    // The bar's old width tells whether the chain has just become full, so the burst plays on the
    // eighth heart and not again on the ninth. This must stay ahead of setBox, which overwrites
    // that width.
    if (isFull && scaler.box().width < track.box().width) {
        pop(tfBonus);
        scatterDebris(*this, barBox.centre(), "✨");
    }
    // Six hearts fill 6/8 of the track, and longer chains than fullBar stop at its end. The width
    // is a double and comes first, so nothing is cut to a whole number.
    scaler.setBox(track.bounds().leftPart(track.box().width * std::min(length, fullBar) / fullBar));
    scaler.setCardStyle(CardStyle::flat(isFull ? theme::action : Color{0xFF7FA8}, theme::pillCorner));
    scaler.setLook(isFull ? "full" : "plain");
    tfBonus.setText(length > 0 ? std::to_string(worthOf(length)) : "");
}

void Hearts::stopDrawing(const DrawnChain& chain, Point at) {
    showChain(0);
    if (const int length = chain.length(); length >= shortestChain) {
        playSound(Sound::StoneHit, 2);
        addScore(worthOf(length));
        floatPoints(*this, at, worthOf(length));
        // The chain names cells, not pieces, so its hearts must go before the fall moves others
        // into those cells.
        board.explodeChain(chain, debrisFloor);
        board.fallAndRefill(mode == Mode::Challenge);
        if (length >= retez) board.admitParked(length);
        // Reached for chains that count, so letting go of a single heart costs no move.
        if (mode == Mode::Moves) useMove();
    }
    // Asked after the fall and the parked hearts, because it must judge the board as the next
    // chain will find it.
    if (mode == Mode::Challenge && !board.hasChainLeft()) showStuck();
}

void Hearts::useMove() {
    movesLeft->setNumber(--moves);
    if (moves == 0) handOver();
}

// Stops the drawing and dims the board, but leaves the end of the game to the FINISH button.
void Hearts::showStuck() {
    board.setTouchable(false);
    for (const Cell cell : board.pieces().cells()) board.piece(cell).tween({.alpha = 0.5}, 200ms);
    lvlInfo.play({.look = "gameOver", .title = "NO MORE MOVES!", .color = theme::pinkTile, .titleName = "tf"});
    // The button takes the same box as this text.
    info->hide();
    add<Button>("btnEnd", footBox, buttons::primary, "FINISH", Icon{"flag"}).onPress([this] { handOver(); });
}

} // namespace quorbix
