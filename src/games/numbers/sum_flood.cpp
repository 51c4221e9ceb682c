/*
 * Deals tiles with sums onto a board of sixteen cells and asks for one of them at a time. A
 * repeating timer adds tiles whether or not the player answers, and each right answer swaps the
 * pressed tile for a new one and asks again. The list of entries is the record of which cells are
 * taken and which additions can be asked, so it must change together with the tiles on the board.
 * The game ends when the hearts run out, when no cell is left to fill or when the player exits.
 */
#include "games/numbers/sum_flood.hpp"

#include "ui/layout.hpp"

namespace quorbix {

namespace {

constexpr StartCountdown::Timing countdown{{25ms, 600ms, 1200ms}, 1825ms};
constexpr int firstTiles = 3;
constexpr Millis fillPeriod = 4s;
constexpr Score rightPoints = 10;
constexpr int answersPerWidening = 3;
constexpr OperandRange firstRange{1, 8};

constexpr Rect taskBox = band(108, 184);
constexpr Rect additionBox{theme::margin, 44, taskBox.width - 2 * theme::margin, 108};
constexpr Point markPlace{taskBox.centre().x, taskBox.bottom()};
constexpr Rect boardBox = band(328, 368);
// Measured from the corner of the board node, not of the screen, because sockets and tiles are its
// children.
constexpr GridLayout cells{{0, 0, boardBox.width, boardBox.height}, 4, 4};

} // namespace

SumFlood::SumFlood(Node& parent, AppShell& appShell)
    : NumberClip{parent, appShell}, hearts{addHearts("L")},
      tfWord{addTaskCard(taskBox, "Tap the result of").add<Label>("tf_word", additionBox, "?", TextStyle{64})},
      mcTick{add<AnswerMark>(markPlace, "mcTick")}, board{add<Node>("board", boardBox)} {
    addExit().onRelease([this] { handOver(); });
    addScorePill();
    for (int cell = 0; cell < cells.cols * cells.rows; ++cell) {
        addSocket(board, cells.box(cell));
        order.push_back(cell);
    }
    random().shuffle(order);
    const Action playSec = [this] { playSound(Sound::combo, 1, 0, 60ms); };
    add<StartCountdown>(boardBox.centre(), countdown, playSec, [this] { initStart(); });
}

// The tiles come first because askAddition picks among them, and an empty list would leave it
// nothing to pick.
void SumFlood::initStart() {
    for (int count = 0; count < firstTiles; ++count) fill();
    askAddition();
    // The result can be ignored here, since fill ends the game by itself.
    every(fillPeriod, [this] { fill(); });
}

bool SumFlood::fill() {
    // The cell that stands last in the order is never filled: to reach it is to flood.
    const auto last = order.end() - 1;
    const auto empty = std::find_if(order.begin(), last,
                                    [this](int cell) { return std::ranges::count(tiles, cell, &Entry::cell) == 0; });
    if (empty == last) {
        handOver();
        return false;
    }
    // Whole division, so the numbers widen after every third right answer. After 7 of them there
    // are 2 widenings, and the operands run from 3 to 12.
    const int widenings = rightAnswers / answersPerWidening;
    const OperandRange range{firstRange.low + widenings, firstRange.high + 2 * widenings};
    const Entry dealt{Formula::draw(random(), Formula::Sign::Plus, range, range), *empty};
    tiles.push_back(dealt);

    auto& tile = board.add<Tile>("tile", cells.box(dealt.cell), std::to_string(dealt.addition.value()),
                                 effectsRandom().pick(theme::tileColors));
    // The entry is captured by value, because the list of tiles moves its entries as it grows and
    // shrinks.
    tile.onPress([this, &tile, dealt] { pressTile(tile, dealt); });
    popIn(tile);
    return true;
}

void SumFlood::askAddition() {
    const Formula& addition = random().pick(tiles).addition;
    expected = addition.value();
    tfWord.setText(addition.text() + " =");
    pop(tfWord);
}

void SumFlood::pressTile(Tile& tile, const Entry& pressed) {
    // Compares values, not tiles: if 3 + 5 is asked, a tile dealt from 2 + 6 is just as right.
    const bool isRight = pressed.addition.value() == expected;
    mcTick.flash(isRight);
    if (!isRight) {
        playSound(Sound::WrongRabbit);
        shake(tile);
        if (!hearts.decreaseLife()) handOver();
        return;
    }
    playSound(Sound::ComboSound, 2);
    award(rightPoints, pointFrom(board, tile.centre()));
    vanish(tile);
    // Matches by cell, as other tiles may show the same number and must stay.
    std::erase_if(tiles, [&](const Entry& other) { return other.cell == pressed.cell; });
    ++rightAnswers;
    random().shuffle(order);
    if (fill()) askAddition();
}

} // namespace quorbix
