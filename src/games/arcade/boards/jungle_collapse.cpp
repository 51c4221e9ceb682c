/*
 * Runs a timed chain-linking round with a wandering bonus and extra pay for record lengths. The
 * board stays locked until the countdown calls startLimit, which frees it and starts the clock. A
 * released chain goes to stopDrawing, which adds time, record points and the bonus before it
 * clears the cells and refills the board. The bonus runs on a timer of its own: setBonus books its
 * successor, whether or not the last one was caught.
 */
#include "games/arcade/boards/jungle_collapse.hpp"

#include "games/arcade/boards/board_scenes.hpp"
#include "ui/banners.hpp"
#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Seconds roundTime = 90s;
constexpr Seconds lastSeconds = 5s;
constexpr StartCountdown::Timing countdown{{0ms, 600ms, 1225ms}, 1850ms};
/// A bonus comes after one of these waits, and up to `bonusSpread` later.
constexpr Millis firstBonusWait = 6s;
constexpr Millis nextBonusWait = 8s;
constexpr Millis bonusSpread = 4s;
constexpr int shortestChain = 3;
constexpr int chainForTime = 7;
constexpr Seconds extraTime = 2s;
constexpr Score recordPoints = 1000;
constexpr double debrisFloor = 480;
constexpr double labelRise = 100;

// An entry sets a factor or points and leaves the other at its neutral default, 1 or 0, so
// collectBonus can treat them alike. The +1000 holds two of the five places.
constexpr auto bonuses = std::to_array<JungleCollapse::Bonus>({
    {.text = "×3", .factor = 3},
    {.text = "+500", .points = 500},
    {.text = "+1000", .points = 1000},
    {.text = "+1000", .points = 1000},
    {.text = "×2", .factor = 2},
});

// Pays 50 a tile, and from the fifth tile on 10 times its place in the chain as well: 4 tiles give
// 200, 7 give 350 + 50 + 60 + 70 = 530.
Score worthOf(int length) {
    Score points = 50 * length;
    for (int tile = 5; tile <= length; ++tile) points += 10 * tile;
    return points;
}

} // namespace

JungleCollapse::JungleCollapse(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, scene{add<Drawing>("scene", bounds(), board_scenes::jungle)},
      mcLimit{add<Pill>("tf_record", band(88, 38, 76), Icon{"emoji_events"}, buttons::pill.sized(16))},
      board{addBoard()}, mcBonus{add<FlyingPoints>("mcBonus", "tf_bonus", theme::pinkTile)},
      mcScore{add<FlyingPoints>("mcScore", "tf_score")}, clock{add<Clock>("tf_time", roundTime)} {
    mcLimit.setName("mcLimit");
    showRecord();
    addExit().onPress([this] { handOver(); });
    addScorePill();
    clock.onTick([this] {
        if (clock.time() > 0s && clock.time() <= lastSeconds) playSound(Sound::Tick);
    });
    clock.onTimeUp([this] { handOver(); });

    // This wait starts along with the countdown, not with the clock.
    awaitBonus(firstBonusWait);
    board.setTouchable(false);
    add<StartCountdown>(
        board.centre(), countdown, [this] { playSound(Sound::Tick); }, [this] { startLimit(); });
}

ChainDrawEngine& JungleCollapse::addBoard() {
    return add<ChainDrawEngine>(
        PieceBoard::Plan{
            .room = band(150, 490, 10),
            .cols = 7,
            .rows = 9,
            .pitch = 53,
            .tray = piece_trays::jungle,
            .set = piece_sets::jungle(),
            .style = {.marker = CardStyle::flat(theme::action, 12).withInset(1.5)},
            .nameOf = [](Cell) { return "TileJungle"; },
        },
        ChainDrawEngine::Rules{.reachSquared = 1220, .fall{200ms}, .drop{200ms}, .markColor = theme::action},
        ChainDrawEngine::Hooks{.released = [this](const DrawnChain& chain, Point at) { stopDrawing(chain, at); }});
}

void JungleCollapse::startLimit() {
    playSound(Sound::Ding);
    clock.start();
    board.setTouchable(true);
}

void JungleCollapse::stopDrawing(const DrawnChain& chain, Point at) {
    if (chain.length() < shortestChain) return mcScore.hide();

    playSound(Sound::StoneHitWS);
    if (chain.length() >= chainForTime) {
        clock.extend(extraTime);
        floatText(*this, clock.centre() + Point{0, 44}, fmt::format("+{} s", extraTime.count()), theme::blueTile);
    }
    checkChain(chain.length());
    // The bonus is looked up before explodeChain, because the badge sits on its piece and goes
    // with it. The factor applies to the chain's own worth alone: 7 tiles with ×3 give 1590, while
    // record points and flat bonuses are added unmultiplied.
    const Score points = worthOf(chain.length()) * collectBonus(chain);
    addScore(points);
    mcScore.rise(std::to_string(points), at - Point{0, 36}, labelRise);

    board.explodeChain(chain, debrisFloor);
    board.fallAndRefill();
}

void JungleCollapse::checkChain(int length) {
    if (length < longest) return;
    // Rises by one step, not to the chain's length: a chain of 8 against a record of 5 pays once
    // and sets 6, so the next chain of 6 pays again.
    ++longest;
    addScore(recordPoints);
    showRecord();
    pop(mcLimit);
    floatText(*this, mcLimit.centre() + Point{0, 76}, fmt::format("RECORD +{}", recordPoints), theme::greenTile);
}

void JungleCollapse::showRecord() { mcLimit.setText(fmt::format("CHAIN OF {}: +{}", longest, recordPoints)); }

int JungleCollapse::collectBonus(const DrawnChain& chain) {
    for (const Cell cell : chain.cells()) {
        // Compares the badge's parent with the piece now in the cell, so the bonus is found
        // wherever its piece has fallen. Without a badge there is nothing to pay.
        if (!bonusBadge || bonusBadge->parent() != &board.piece(cell)) continue;
        addScore(bonus.points);
        playSound(Sound::BonusSound, 0.6);
        mcBonus.rise(bonus.text, board.centreOf(cell, *this), labelRise);
        return bonus.factor;
    }
    return 1;
}

void JungleCollapse::awaitBonus(Millis atLeast) {
    // The random part is drawn in milliseconds below bonusSpread, so after nextBonusWait the gap
    // is between 8 and 12 s.
    after(atLeast + Millis{random().index(bonusSpread.count())}, [this] { setBonus(); });
}

void JungleCollapse::setBonus() {
    awaitBonus(nextBonusWait);
    // Changed together with the badge below, so that what collectBonus pays matches the text on
    // the board.
    bonus = random().pick(bonuses);
    const std::vector<Cell> cells = board.pieces().cells();
    BoardPiece& bearer = board.piece(random().pick(cells));

    const CardStyle ring{.fill = {}, .corners = 11, .outline = theme::white};
    Node& badge = bonusBadge.replace(bearer.add<Card>("bonus", bearer.bounds().inset(1), ring));
    badge.add<Label>("tf_extra", badge.bounds().bottomPart(18), bonus.text, TextStyle{14});
    // Added after the label, so it has to be lowered to lie behind the text.
    badge.add<Card>("tag", badge.bounds().bottomPart(18), CardStyle::flat(theme::white, 9)).lower();
    popIn(badge);
}

} // namespace quorbix
