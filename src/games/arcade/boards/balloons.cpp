/*
 * Runs a round in which a tap pops a group of balloons of one colour. A tap scores the group,
 * takes it off the board, may order new balloons and then sets the board moving; once the board
 * has settled, the round ends if no group is left. Every tenth group popped raises the size that
 * earns new balloons, and every fifteenth balloon taken can stay behind as a bonus.
 */
#include "games/arcade/boards/balloons.hpp"

#include "games/arcade/boards/board_scenes.hpp"
#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr std::size_t smallestGroup = 2;
constexpr int balloonsForABonus = 15;
constexpr int groupsForALimit = 10;
constexpr Score limitPoints = 150;
constexpr Millis flightTime = 500ms;
constexpr TextStyle infoStyle = TextStyle::sentence(16, theme::white);

constexpr CrushBoard::Settings boardSettings{
    .layout = {band(112, 480, 4), 8, 6},
    .fallTime = 400ms,
    .slideTime = 200ms,
    .rises = true,
    .entryY = stageBox.bottom(),
};

// The block carries the same type as its balloon, so that the board's groups match the colours on
// show.
Block dealBalloon(Node& board, Rect box) {
    const int type = board.random().between(1, Balloon::colorCount);
    return {type, &board.add<Balloon>(box, type)};
}

} // namespace

Balloons::Balloons(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, scene{add<Drawing>("scene", bounds(), board_scenes::funfair)},
      board{add<CrushBoard>(boardSettings, dealBalloon)}, info{add<Label>("info", band(68, 30), "", infoStyle)},
      efekt{add<BoardBanner>("efekt", band(600, 56, 70))}, mcPoints{add<FlyingPoints>("mcPoints", "tf_score")},
      tfLimit{add<Pill>("tf_limit", top_bar::clock, Icon{"autorenew"})} {
    tfLimit.setName("mcLimit");
    addExit().onPress([this] { handOver(); });
    addScorePill();
    showLimit();
    board.onTilePress([this](Cell cell) { clickBlock(cell); });
    board.onSettled([this] {
        if (!board.hasGroupOf(smallestGroup)) handOver();
    });
}

// The cell must hold a block. The cast relies on dealBalloon putting nothing but Balloons on the
// board.
Balloon& Balloons::balloonAt(Cell cell) { return static_cast<Balloon&>(*board.block(cell).node); }

void Balloons::clickBlock(Cell cell) {
    const std::vector<Cell> group = board.groupAt(cell);
    // Bonus, gain and place are read before popGroup(), which can remove the balloon or turn it
    // into a bonus.
    const int bonus = balloonAt(cell).bonus();
    if (bonus == 0 && group.size() < smallestGroup) return;

    const auto size = static_cast<int>(group.size());
    // Groups score the square of their size, so 3 balloons give 9 and 6 give 36. A bonus gives its
    // own number.
    const Score gain = bonus > 0 ? bonus : size * size;
    const Point place = pointFrom(board, balloonAt(cell).centre());
    popGroup(group);
    addScore(gain);
    mcPoints.fly(std::to_string(gain), place, top_bar::score.centre(), flightTime);
    bonus > 0 ? playSound(Sound::Found, 2) : playSound(Sound::PopSound);

    // The group is measured against the limit before setLimiter() can raise it: at limit 3, a
    // tenth group of 3 still brings new balloons, and only then does the limit become 4.
    if (bonus > 0 || size >= limit) board.addNewBlocks(size);
    if (bonus == 0) setLimiter();
    board.moveBlocks();
}

void Balloons::popGroup(const std::vector<Cell>& group) {
    std::vector<Cell> popped;
    for (const Cell cell : group) {
        Balloon& balloon = balloonAt(cell);
        // With 13 taken so far, a group of 4 makes its second balloon the fifteenth, which stays
        // as a bonus while the other three burst. If the fifteenth is a bonus already, it is
        // popped and the chance passes to the thirtieth.
        if (++crushed % balloonsForABonus == 0 && balloon.bonus() == 0) {
            balloon.turnIntoBonus(drawBonus());
            // The block gives up its colour along with the balloon.
            board.block(cell).type = Block::noKind;
        } else {
            scatterDebris(*this, pointFrom(board, balloon.centre()), balloon.color(), 4);
            popped.push_back(cell);
        }
    }
    board.removeBlocks(popped);
}

int Balloons::drawBonus() {
    // The repeats set the odds: seven entries of 100, two of 250 and one of 500, with a mean of
    // 170.
    constexpr std::array values{100, 100, 100, 100, 100, 100, 100, 250, 250, 500};
    return random().pick(values);
}

void Balloons::setLimiter() {
    if (++currentPops < groupsForALimit) return;
    currentPops = 0;
    ++limit;
    addScore(limitPoints);
    showLimit();
    pop(tfLimit);
    efekt.play({.look = "levelup", .title = fmt::format("LEVEL UP +{}", limitPoints)}, 1s);
    playSound(Sound::Closed);
}

void Balloons::showLimit() {
    tfLimit.setNumber(limit);
    info.setText(fmt::format("Pop {} or more to get new balloons", limit));
}

} // namespace quorbix
