/*
 * Plays against a clock that starts afresh with each solved target. The target is the sum of two
 * playable tiles; taps gather a chain, and when it reaches the target its tiles leave the board,
 * points are paid and a new target is drawn. The game hands over on exit, when time is up or when
 * fewer than two tiles are playable.
 */
#include "games/numbers/edge_sums.hpp"

namespace quorbix {

namespace {

constexpr Seconds targetTime = 30s;
constexpr Score bonusPerTile = 10;
constexpr Millis sparkleTime = 25 * frameTime;

constexpr Rect taskBox = band(76, 148);
constexpr Rect boardBox = band(240, 385, 7.5);

} // namespace

EdgeSums::EdgeSums(Node& parent, AppShell& appShell)
    : NumberClip{parent, appShell}, clock{add<Clock>("tf_limit", targetTime, Clock::Format::Bonus)},
      tfNumber{addTaskCard(taskBox, "Tap two or more tiles that add up to")
                   .add<Label>("tf_number", Rect{0, 38, taskBox.width, 102}, "", TextStyle{78, colors().top})},
      mcTick{add<AnswerMark>(taskBox.rightPart(110).centre() + Point{0, 14}, "mcTick")},
      board{add<EdgeBoard>(boardBox, [this](NumberTile& tile) { clickTile(tile); })} {
    addExit().onPress([this] { handOver(); });
    addScorePill();
    add<Button>("bcc", band(644, 56, 100), buttons::glass, "CLEAR", Icon{"backspace"}).onPress([this] { erase(); });
    clock.onTick([this] { warnOfEnd(clock, Sound::Tick); });
    clock.onTimeUp([this] { handOver(); });
    generateNumber();
    clock.start();
}

void EdgeSums::generateNumber() {
    const std::vector<int> candidates = random().shuffled(board.playableNumbers());
    if (candidates.size() < 2) return handOver();
    // Built from two tiles on the board, so there is an answer: 7 and 4 give 11. Any other chain
    // with that sum serves as well.
    target = candidates[0] + candidates[1];
    tfNumber.setNumber(target);
    pop(tfNumber);
}

void EdgeSums::clickTile(NumberTile& tile) {
    tile.setChosen(!tile.isChosen());
    if (!tile.isChosen()) {
        std::erase(chain, &tile);
        return;
    }
    playSound(Sound::clickSound);
    if (chain.empty()) chainColor = tile.color();
    chain.push_back(&tile);

    // Added up afresh at each tap, since tiles may have been taken back.
    int sum = 0;
    for (const NumberTile* link : chain) sum += link->number();
    // A lone tile does not count: for a target of 10 made from 4 and 6, a 10 by itself completes
    // nothing.
    if (sum == target && chain.size() >= 2) completeChain(tile.color() == chainColor);
}

void EdgeSums::completeChain(bool earnsBonus) {
    // The effects and the award read the tiles, so they must come before board.take removes them.
    for (const NumberTile* link : chain) {
        // Tile colours count from 1, the palette from 0.
        scatterDebris(*this, pointFrom(board, link->centre()), theme::tileColors.at(link->color() - 1), 4);
        if (earnsBonus) addSparkle(*link);
    }
    // Three tiles with the bonus earn 30, to which the award adds the seconds left: 42 with 12
    // seconds.
    const Score bonus = earnsBonus ? bonusPerTile * std::ssize(chain) : 0;
    award(clock.time().count() + bonus, pointFrom(board, chain.back()->centre()));
    // Empties chain in the same step, so it keeps no pointers to removed tiles.
    board.take(std::exchange(chain, {}));

    shell.stopAllSounds();
    playSound(Sound::ComboSound, 2);
    mcTick.showRight();
    // Only after the award, which reads the time that was left.
    clock.set(targetTime);
    // Tiles that take has just freed are still fading in, so they are not among the candidates.
    generateNumber();
}

void EdgeSums::addSparkle(const NumberTile& tile) {
    // Belongs to the board and not to the tile, so it outlasts the tile and removes itself.
    auto& sparkle = board.add<Picture>("sparkle", tile.box(), "✨");
    sparkle.tween({.scale = 0.3, .rotation = 90}, sparkleTime, Ease::In, [&sparkle] { sparkle.remove(); });
}

void EdgeSums::erase() {
    for (NumberTile* link : std::exchange(chain, {})) link->setChosen(false);
    board.expose();
}

} // namespace quorbix
