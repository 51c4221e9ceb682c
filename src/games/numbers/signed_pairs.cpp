/*
 * Runs a game on a board of signed numbers, where two presses make a guess at the target sum. Once
 * the count-in has dealt the board, each press goes to clickBlock, which either keeps the tile as
 * the first choice or judges it with the one kept before. A right pair is paid, taken off and
 * replaced, and a new target is drawn from what is then on the board. Outside relaxed play a clock
 * runs, and the worth of a pair falls with every tick until the next right answer restores it.
 */
#include "games/numbers/signed_pairs.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Seconds gameTime = 150s;
constexpr Score freshPairValue = 100;
constexpr Score relaxedPairValue = 10;

constexpr GridLayout boardLayout{band(336, 360, 20), 4, 4};
constexpr Rect taskBox = band(84, 208);

/// By the size of the value, from 1.
constexpr std::array valueInks{Color{0xFFFFFF}, Color{0xFF0000}, Color{0xFF9900}, Color{0x66CCFF}, Color{0x99CC00},
                               Color{0xFFFF00}, Color{0xCC00FF}, Color{0x9999FF}, Color{0x999999}};

void dealValue(NumberTile& tile) {
    // Leaves out 0, for which showSigned has no ink.
    constexpr std::array values{-6, -5, -4, -3, -2, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    showSigned(tile, tile.random().pick(values));
}

} // namespace

// Lists the sum of every pair once, then drops the negative ones; 0 stays. For -6, -5 and 2 the
// sums are -11, -4 and -3, so the largest, -3, is returned. A sum made by several pairs is listed
// as often and so is likelier to be drawn. There must be at least two numbers, since the maximum
// of an empty list is undefined.
int drawPairTarget(const std::vector<int>& numbers, Random& random) {
    std::vector<int> sums;
    for (std::size_t second = 1; second < numbers.size(); ++second) {
        for (std::size_t first = 0; first < second; ++first) sums.push_back(numbers[first] + numbers[second]);
    }
    const int largest = std::ranges::max(sums);
    std::erase_if(sums, [](int sum) { return sum < 0; });
    return sums.empty() ? largest : random.pick(sums);
}

void showSigned(NumberTile& tile, int value) {
    // The size of the value less 1 is the index, so -6 takes the sixth ink. Sizes 1 to 9 are
    // allowed; anything else makes at() throw.
    tile.setNumber(value, fmt::format("{:+}", value), valueInks.at(std::abs(value) - 1));
}

SignedPairs::SignedPairs(Node& parent, AppShell& appShell)
    : NumberClip{parent, appShell}, clock{add<Clock>("tf_time", getRelax() ? 0s : gameTime, Clock::Format::TimeText)},
      tfTarget{addTaskCard(taskBox, "Tap two tiles that add up to")
                   .add<Label>("tf_res", Rect{0, 44, taskBox.width, 136}, "?", TextStyle{104, colors().top})},
      tfLimit{add<Pill>("tf_limit", Rect::around({taskBox.centre().x, taskBox.bottom()}, {112, 38}), Icon{"star"},
                        buttons::badge.sized(20))},
      mark{add<AnswerMark>(taskBox.rightPart(110).centre())} {
    tfLimit.setName("mcCurr");
    tfLimit.setVisible(!getRelax());
    setPairValue(freshPairValue);
    addExit().onPress([this] { getRelax() ? leaveToMenu() : handOver(); });
    addScorePill();
    clock.onTick([this] {
        warnOfEnd(clock, Sound::combo, 2);
        // A pair found after 30 ticks is worth 70, and after 100 ticks nothing. In relaxed play
        // the clock is never started, so the worth stays put.
        setPairValue(std::max<Score>(pairValue - 1, 0));
    });
    clock.onTimeUp([this] { handOver(); });
    countInBoard(boardLayout, [this] { initGame(); });
}

void SignedPairs::initGame() {
    add<Card>("bcc", boardLayout.area.inset(-6), CardStyle::flat(theme::glass, 16));
    board = add<NumberBoard>(boardLayout, dealValue);
    board->onTilePress([this](Cell cell) { clickBlock(board->tileAt(cell)); });
    // Reads the numbers on the board, so the board must be dealt by now.
    generateRes();
    if (!getRelax()) clock.start();
}

void SignedPairs::generateRes() {
    target = drawPairTarget(board->numbers(), random());
    tfTarget.setNumber(target);
    pop(tfTarget);
}

void SignedPairs::clickBlock(NumberTile& tile) {
    playSound(Sound::clickSound);
    if (!chosen) {
        chosen = tile;
        return tile.setChosen(true);
    }
    // Emptied before the pair is judged, so that whatever the outcome the next press is a first
    // choice again.
    NumberTile& first = *std::exchange(chosen, {});
    first.setChosen(false);
    // A second press on the same tile only takes the choice back, without a sound of failure or a
    // new target.
    if (&first == &tile) return;

    const bool isRight = first.number() + tile.number() == target;
    mark.flash(isRight);
    if (!isRight) {
        for (NumberTile* wrong : {&first, &tile}) shake(*wrong);
        return playSound(Sound::wrong);
    }
    playSound(Sound::Closed, 3);
    // Has to come before the worth is reset, or every pair would earn the full amount.
    award(getRelax() ? relaxedPairValue : pairValue, pointFrom(*board, tile.centre()));
    setPairValue(freshPairValue);
    removeLetters(first, tile);
}

void SignedPairs::removeLetters(NumberTile& first, NumberTile& second) {
    playSound(Sound::StoneHit);
    board->take(first);
    board->refill();
    board->take(second);
    generateRes(); // the last new tile has no part in it
    board->refill();
}

void SignedPairs::setPairValue(Score value) {
    pairValue = value;
    tfLimit.setText(fmt::format("+{}", value));
}

} // namespace quorbix
