/*
 * Keeps five rows in a deque and lets only the front one, the lowest on screen, be answered. A
 * press judges that row, deals it anew and pays or charges; letRowsFall then moves it to the back
 * and lowers the others by a place. rightAnswers drives the difficulty, as dealRow takes its
 * number ranges from it. In relax mode neither the clock nor the lives count.
 */
#include "games/numbers/left_or_right.hpp"

#include "games/numbers/formula.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr Seconds gameTime = 45s;
constexpr Score rightPoints = 10;
constexpr Score missCost = 5;
constexpr Score pointsForMoreTime = 40;
constexpr Seconds moreTime = 2s;
constexpr int firstSpread = 8;
constexpr int largestNumber = 99;
constexpr int largestError = 3;
constexpr Millis fallTime = 200ms;

constexpr int rowCount = 5;
constexpr Rect rowsBox = band(98, 560, 10);
constexpr double rowHeight = rowsBox.height / rowCount;
constexpr Rect activeBox = rowsBox.bottomPart(rowHeight);
constexpr Rect promptBox = band(668, 38, 70);
/// On either side of the prompt, where they hide none of the sums.
constexpr Point markPlace{promptBox.right() + 28, promptBox.centre().y + 2};
constexpr Point pointsPlace{promptBox.x - 34, promptBox.bottom()};
constexpr double waitingScale = 0.88;
constexpr double textSize = 32;
constexpr double signWidth = 32;

/// Places count from the lowest.
constexpr Rect rowBox(int place) { return {0, (rowCount - 1 - place) * rowHeight, rowsBox.width, rowHeight}; }

Card& addHalf(Node& row, std::string name, Rect box, const std::string& formula, int result, bool isDark) {
    auto& half = row.add<Card>(std::move(name), box, CardStyle::raised(isDark ? theme::ink : theme::white, 14));
    half.setLook(isDark ? "dark" : "light");
    const Color ink = isDark ? theme::white : Color{0x000000};
    const Rect room = half.face().inset(6);
    half.add<Label>("tf_formula", room.topPart(room.height / 2), formula, TextStyle{textSize, ink});

    // The sign and the result are centred as one line.
    const std::string resultText = std::to_string(result);
    const Rect line =
        room.bottomPart(room.height / 2).centred({signWidth + textWidth(row, resultText, {textSize}), room.height / 2});
    half.add<Label>("tf_equal", line.leftPart(signWidth), "=", TextStyle{textSize, ink, Align::Left});
    half.add<Label>("tf_result", line.rightPart(line.width - signWidth).inset(-2, 0), resultText,
                    TextStyle{textSize, ink});
    return half;
}

} // namespace

LeftOrRight::LeftOrRight(Node& parent, AppShell& appShell)
    : NumberClip{parent, appShell}, clock{add<Clock>("tf_limit", gameTime)}, hearts{add<LivesRow>(startingLives)} {
    addExit().onPress([this] { handOver(); });
    addScorePill();
    clock.setVisible(!getRelax());
    hearts.setVisible(!getRelax());
    clock.onTick([this] { warnOfEnd(clock, Sound::combo); });
    clock.onTimeUp([this] { handOver(); });

    addRows();
    mcWrong = add<AnswerMark>(markPlace, "mcWrong", theme::touchSize);
    add<Label>("prompt", promptBox, "Which side is true?", TextStyle::sentence(18, theme::mutedInk));
    help = add<Button>("help", promptBox, buttons::badge.sized(17), "TAP THE TRUE SUM", Icon{"arrow_upward"});
}

void LeftOrRight::addRows() {
    addPaper(activeBox.y - 4);
    auto& holder = add<Node>("rows", rowsBox);
    holder.clipChildren();
    for (int place = 0; place < rowCount; ++place) {
        Node& row = *rows.emplace_back(&holder.add<Node>(numbered("b", place + 1), rowBox(place)));
        if (place > 0) row.setScale(waitingScale);
        dealRow(row);
    }
}

// Keeps the row node and replaces its two halves. At the start both numbers are drawn from 1 to 8;
// after ten right answers the first comes from 11 to 18 and the second from 1 to 18.
void LeftOrRight::dealRow(Node& row) {
    const int base = std::min(rightAnswers, largestNumber);
    const OperandRange first{base + 1, base + firstSpread};
    const OperandRange second{1, std::min(firstSpread + rightAnswers, largestNumber)};
    const std::size_t trueSide = random().index(2);
    // Drawn apart from the true side, so the colour gives no hint.
    const std::size_t darkSide = random().index(2);
    const std::vector<Rect> places = rowOf(2, row.bounds().inset(6, 4).moved({0, 4}), 8);

    row.removeChildren();
    for (std::size_t side = 0; side < places.size(); ++side) {
        const bool isTrue = side == trueSide;
        Formula formula = Formula::draw(random(), Formula::Sign::Plus, first, second);
        const int result = formula.value();
        // The result was taken before this shift, so a false sum shows one that is 1 to 3 too
        // small: 5 + 3 may become 7 + 3 = 8.
        if (!isTrue) formula.n1 += random().between(1, largestError);
        Card& half = addHalf(row, numbered("bc", side + 1), places[side], formula.text(), result, side == darkSide);
        half.onPress([this, &row, isTrue] { press(row, isTrue); });
    }
}

void LeftOrRight::press(Node& row, bool isTrue) {
    if (!allow) return;
    // The clock waits for the first press, and a press on a waiting row starts it as well.
    if (!getRelax() && !clock.isRunning()) clock.start();
    help.remove();
    if (&row != rows.front()) return;

    mcWrong->flash(isTrue);
    dealRow(row); // before the numbers grow
    if (isTrue) {
        reward();
    } else if (!punish()) {
        return handOver();
    }
    letRowsFall();
}

void LeftOrRight::reward() {
    playSound(Sound::ComboSound, 3);
    ++rightAnswers;
    award(rightPoints, pointsPlace);
    // Looks at the new score, and only an exact multiple of 40 earns time: going from 30 to 40
    // does, while 35 to 45 passes it by.
    if (score() % pointsForMoreTime != 0) return;
    clock.extend(moreTime);
    pop(clock);
}

bool LeftOrRight::punish() {
    playSound(Sound::wrong);
    award(-missCost, pointsPlace);
    // Relax mode is tested first, so there a miss costs points but no life.
    return getRelax() || hearts.decreaseLife();
}

void LeftOrRight::letRowsFall() {
    // Place 5 lies one row height above the holder, which clips its children, so the row jumps
    // there unseen and falls in from the top.
    rows.front()->setBox(rowBox(rowCount));
    rows.front()->setScale(waitingScale);
    rows.push_back(rows.front());
    rows.pop_front();

    // Runs after the rotation, so place 0 is already the new active row and is the one that grows
    // to full size.
    for (int place = 0; place < rowCount; ++place)
        rows[place]->tween({.y = rowBox(place).y, .scale = place == 0 ? 1 : waitingScale}, fallTime, Ease::Linear);
    // Presses are ignored while the rows move; the wait is as long as the fall.
    allow = false;
    after(fallTime, [this] { allow = true; });
}

} // namespace quorbix
