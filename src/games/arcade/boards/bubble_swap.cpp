/*
 * Plays a sixty-second round of bubble swapping on a SwapMatchEngine. The engine works the board
 * and reports through hooks; the methods here turn those reports into points, sounds, banners and
 * flying fragments. The clock first starts when the intro is over, and after that the engine stops
 * and restarts it through runClock. Time running out and the exit button both end in handOver().
 */
#include "games/arcade/boards/bubble_swap.hpp"

#include "games/arcade/boards/board_scenes.hpp"
#include "ui/effects.hpp"

namespace quorbix {

namespace {

constexpr Seconds roundTime = 60s;
constexpr Millis introTime = 1100ms;
constexpr int bubblePoints = 10;
constexpr Score comboPoints = 100;
constexpr Score bonusPoints = 50;

constexpr double fragmentOpacity = 0.8;

/// Its see-through look is in its colours: a faded node would cost a layer of its own in each frame of a cascade.
void paintFragment(Painter& painter, Rect box, const PieceArt& art) {
    painter.fillPath(Path::ellipse(box.inset(box.width * 0.05)), art.color.lighter(0.2).faded(fragmentOpacity));
    // The emblem is faded by both factors, 0.92 * 0.8 = 0.736, so it stays a little fainter than
    // it would on an unfaded bubble.
    painter.drawIcon({art.emblem}, box.inset(box.width * 0.29), theme::white.faded(0.92 * fragmentOpacity));
}

// A roll of 1 gives the bonus kind, which has to be the one named as bonusKind in the rules, or
// the engine could not tell it apart. Other rolls draw an ordinary kind, counted from 0.
int drawBubble(Random& generator) {
    return generator.between(1, 10) == 1 ? piece_sets::bonusBubble : generator.between(0, 3);
}

void burst(Node& layer, const BoardPiece& bubble) {
    for (int i = 0; i < 2; ++i) {
        const Point start = scatteredAround(bubble.centre(), 10, layer.effectsRandom());
        Node& fragment =
            layer.add<Drawing>("a1", Rect::around(start, bubble.box().size()),
                               [&art = bubble.art](Painter& painter, Rect box) { paintFragment(painter, box, art); });
        fragment.setLook(std::string{bubble.art.look});
        fragment.setScale(0.8);
        // The fragment removes itself when its flight ends, so nothing else has to keep track of
        // it.
        fragment.tween({.centre = scatteredAround(start, 70, layer.effectsRandom())}, 300ms, Ease::Linear,
                       [&fragment] { fragment.remove(); });
    }
}

} // namespace

// The hooks made in addBoard() use combo and clock, which are bound after board. None of them may
// run before this list is through.
BubbleSwap::BubbleSwap(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, scene{add<Drawing>("scene", bounds(), board_scenes::seabed)}, board{addBoard()},
      combo{add<BoardBanner>("combo", band(66, 48, 70))}, clock{add<Clock>("tf_level", roundTime)} {
    addExit("btnSubmit").onPress([this] { handOver(); });
    addScorePill();
    clock.onTimeUp([this] { handOver(); });

    showMute(false);
    playIntro(introTime, [this] {
        showMute(true);
        clock.start();
    });
}

SwapMatchEngine& BubbleSwap::addBoard() {
    return add<SwapMatchEngine>(
        SwapMatchEngine::Rules{
            .room = band(128, 546, 10),
            .rows = 10,
            .tray = piece_trays::bubbles,
            .set = piece_sets::bubbles(),
            .drawKind = drawBubble,
            .bonusKind = piece_sets::bonusBubble,
        },
        SwapMatchEngine::Hooks{
            .runClock = [this](bool runs) { runs ? clock.start() : clock.stop(); },
            .playRemovalSound = [this] { playSound(Sound::explode, 0.3); },
            .removed = [this](const BoardPiece& bubble) { return showExtra(bubble); },
            .fourAlike = [this] { showCombo(); },
            .swapFailed = [this] { refuseSwap(); },
            .bonusCollected = [this](Cell cell) { collectBonus(cell); },
        });
}

// Runs once for each bubble reported as removed, so three bubbles bring 30 points. The same worth
// is returned to the engine.
int BubbleSwap::showExtra(const BoardPiece& bubble) {
    burst(board.debrisLayer(), bubble);
    addScore(bubblePoints);
    return bubblePoints;
}

// These points come on top of those for the single bubbles: four removed and one combo make 4 * 10
// + 100 = 140. The title spells the number out, so it has to change together with comboPoints.
void BubbleSwap::showCombo() {
    addScore(comboPoints);
    combo.play({.look = "praise", .title = "COMBO +100"}, 600ms);
}

// A refused swap costs no points, in spite of the look it is given.
void BubbleSwap::refuseSwap() {
    playSound(Sound::wrong51, 2);
    combo.play({.look = "penalty", .title = "NO MATCH", .color = theme::pinkTile}, 500ms);
}

void BubbleSwap::collectBonus(Cell cell) {
    playSound(Sound::SuccessSound);
    addScore(bonusPoints);
    floatPoints(*this, board.centreOf(cell, *this), bonusPoints);
}

} // namespace quorbix
