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
constexpr Millis fallTime = 200ms;

constexpr int rowCount = 5;
constexpr double rowHeight = 120;
constexpr Rect rowsBox = band(104, rowHeight* rowCount, 10);
constexpr Rect activeBox = rowsBox.bottomPart(rowHeight);
constexpr double waitingAlpha = 0.75;

/// Places count from the lowest.
constexpr Rect rowBox(int place) { return {0, (rowCount - 1 - place) * rowHeight, rowsBox.width, rowHeight}; }

Card& addHalf(Node& row, std::string name, Rect box, const std::string& formula, int result, bool isDark) {
    auto& half = row.add<Card>(std::move(name), box, CardStyle::raised(isDark ? theme::ink : theme::white, 14));
    half.setLook(isDark ? "dark" : "light");
    const Color ink = isDark ? theme::white : Color{0x000000};
    const Rect room = half.face().inset(8);
    const Rect secondLine = room.bottomPart(46);
    half.add<Label>("tf_formula", room.topPart(46), formula, TextStyle{32, ink});
    half.add<Label>("tf_equal", secondLine.leftPart(62), "=", TextStyle{32, ink, Align::Right});
    half.add<Label>("tf_result", secondLine.rightPart(room.width - 72), std::to_string(result),
                    TextStyle{32, ink, Align::Left});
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
    mcWrong = add<AnswerMark>(Point{activeBox.centre().x, activeBox.y}, "mcWrong");
    help = add<Button>("help", Rect::around({activeBox.centre().x, activeBox.y - 8}, {250, 38}),
                       buttons::badge.sized(17), "TAP THE TRUE SUM", Icon{"arrow_downward"});
}

void LeftOrRight::addRows() {
    add<Card>("active", activeBox, CardStyle::flat(theme::action, 20));
    auto& holder = add<Node>("rows", rowsBox);
    holder.clipChildren();
    for (int place = 0; place < rowCount; ++place) {
        Node& row = *rows.emplace_back(&holder.add<Node>(numbered("b", place + 1), rowBox(place)));
        if (place > 0) row.setAlpha(waitingAlpha);
        dealRow(row);
    }
}

void LeftOrRight::dealRow(Node& row) {
    const int base = std::min(rightAnswers, largestNumber);
    const OperandRange first{base + 1, base + firstSpread};
    const OperandRange second{1, std::min(firstSpread + rightAnswers, largestNumber)};
    const std::size_t trueSide = random().index(2);
    const std::size_t darkSide = random().index(2);
    const std::vector<Rect> places = rowOf(2, row.bounds().inset(6), 6);

    row.removeChildren();
    for (std::size_t side = 0; side < places.size(); ++side) {
        const bool isTrue = side == trueSide;
        Formula formula = Formula::draw(random(), Formula::Sign::Plus, first, second);
        const int result = formula.value();
        if (!isTrue) formula.n1 += random().between(1, 3);
        Card& half = addHalf(row, numbered("bc", side + 1), places[side], formula.text(), result, side == darkSide);
        half.onPress([this, &row, isTrue] { press(row, isTrue); });
    }
}

void LeftOrRight::press(Node& row, bool isTrue) {
    if (!allow) return;
    if (!getRelax() && !clock.isRunning()) clock.start();
    help.remove();
    if (&row != rows.front()) return;

    const Point pointsPlace = mcWrong->centre() + Point{0, -44};
    mcWrong->flash(isTrue);
    dealRow(row); // before the numbers grow
    if (isTrue) {
        reward(pointsPlace);
    } else if (!punish(pointsPlace)) {
        return handOver();
    }
    letRowsFall();
}

void LeftOrRight::reward(Point place) {
    playSound(Sound::ComboSound, 3);
    ++rightAnswers;
    award(rightPoints, place);
    if (score() % pointsForMoreTime != 0) return;
    clock.extend(moreTime);
    pop(clock);
}

bool LeftOrRight::punish(Point place) {
    playSound(Sound::wrong);
    award(-missCost, place);
    return getRelax() || hearts.decreaseLife();
}

void LeftOrRight::letRowsFall() {
    rows.front()->setBox(rowBox(rowCount));
    rows.front()->setAlpha(waitingAlpha);
    rows.push_back(rows.front());
    rows.pop_front();

    for (int place = 0; place < rowCount; ++place)
        rows[place]->tween({.y = rowBox(place).y, .alpha = place == 0 ? 1 : waitingAlpha}, fallTime, Ease::Linear);
    allow = false;
    after(fallTime, [this] { allow = true; });
}

} // namespace quorbix
