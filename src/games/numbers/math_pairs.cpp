/*
 * Deals eight cards a level, four formulas and then their results in a new order, and leaves the
 * matching to CardPairs. pairRules connects the two: its callbacks judge a chosen pair, leave a
 * trace where cards go, and move on to the next level once the board is clear. The clock and the
 * hearts carry over from level to level, and in relax mode neither counts.
 */
#include "games/numbers/math_pairs.hpp"

#include "games/numbers/formula.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr Seconds gameTime = 75s;
constexpr StartCountdown::Timing countdown{{0ms, 450ms, 925ms}, 1400ms};
constexpr int pairsInALevel = 4;
constexpr int maxNumber = 4;
constexpr Score pairPoints = 10;
constexpr Score missCost = 5;
constexpr Score levelPoints = 25;

constexpr double chosenAlpha = 0.3;

constexpr double paperTop = 104;
constexpr Rect columnBox = band(120, 588);
constexpr double spacer = 7;
constexpr double cardTextSize = 32;
constexpr CardStyle placeStyle{.fill = theme::tile, .outline = theme::paperLip};
constexpr ButtonStyle traceStyle{CardStyle::flat(Color{0xDFF1DC}), theme::right, 24};

std::vector<Rect> cardPlaces() { return columnOf(2 * pairsInALevel, columnBox, spacer); }

} // namespace

MathPairs::MathPairs(Node& parent, AppShell& appShell)
    : NumberClip{parent, appShell}, clock{add<Clock>("tf_time", gameTime)}, hearts{addHearts("h")},
      tfScore{add<Pill>("tf_score", top_bar::score, Icon{}, buttons::pill.sized(17))}, tfLevel{addBadge("tf_level")} {
    addPaper(paperTop); // on paper, the faint card that is chosen can still be read
    for (const Rect place : cardPlaces()) add<Card>("place", place, placeStyle);
    traces = add("traces");
    holder = add<CardPairs>(pairRules());
    addExit().onPress([this] { getRelax() ? leaveToMenu() : handOver(); });
    clock.onTick([this] { warnOfEnd(clock, Sound::Tick); });
    clock.onTimeUp([this] { handOver(); });
    if (getRelax()) {
        clock.setText("-");
        hearts.hide();
    }
    showStanding();
    const Action beep = [this] { playSound(Sound::combo, 2); };
    add<StartCountdown>(columnBox.centre(), countdown, beep, [this] { start(); });
}

CardPairs::Rules MathPairs::pairRules() {
    return {
        .selectedAlpha = chosenAlpha,
        .onRight = [this](PairCard&, PairCard& second) { judge(true, second); },
        .onWrong = [this](PairCard&, PairCard& second) { judge(false, second); },
        .onRemoved =
            [this](PairCard& first, PairCard& second) {
                leaveTrace(first);
                leaveTrace(second);
            },
        .onCleared = [this] { nextLevel(); },
    };
}

void MathPairs::start() {
    playSound(Sound::Chalk);
    if (!getRelax()) clock.start();
    dealLevel();
}

void MathPairs::dealLevel() {
    const std::vector<Rect> places = cardPlaces();
    // Moves on with each card dealt. Four formulas and four results use up the eight places
    // exactly, so both counts have to follow pairsInALevel.
    auto place = places.begin();
    // A card's value is its id, so any two cards of equal value make a pair.
    const auto dealCard = [&](std::string text, int value, Color color) {
        popIn(holder->deal(*place++, {.text = std::move(text), .id = value, .color = color, .textSize = cardTextSize}));
    };

    // Level 1 draws from 1 to 5, level 3 from 1 to 7.
    const OperandRange range{1, maxNumber + level};
    std::array<int, pairsInALevel> results{};
    for (int& result : results) {
        // Results may repeat. If two formulas both make 5, four cards share the id 5, and either
        // result fits either formula.
        const Formula formula = Formula::draw(random(), Formula::plusOrMinus(random()), range, range);
        result = formula.value();
        dealCard(formula.text() + " = ", result, theme::white);
    }
    for (const int result : random().shuffled(results)) dealCard(std::to_string(result), result, theme::blueTile);
}

// The level goes up before the deal, which takes its number range from it. The old traces go
// first, because the new cards take the same places.
void MathPairs::nextLevel() {
    ++level;
    traces->removeChildren();
    dealLevel();
    award(levelPoints, {columnBox.centre().x, columnBox.y + 20});
    showStanding();
    pop(tfLevel);
}

// Stands in the card's own box with its text, so a solved pair stays readable until the next
// level.
void MathPairs::leaveTrace(const PairCard& paired) {
    traces->add<Button>("trace", paired.box(), traceStyle, paired.text(), Icon{"check"});
}

// A miss costs points in relax mode too, but no life. The score pill is written by showStanding,
// which therefore has to follow the award.
void MathPairs::judge(bool isPair, const PairCard& second) {
    playSound(isPair ? Sound::SuccessSound : Sound::combo);
    award(isPair ? pairPoints : -missCost, {columnBox.x + 44, second.centre().y});
    showStanding();
    if (!isPair && !getRelax() && !hearts.decreaseLife()) handOver();
}

void MathPairs::showStanding() {
    tfScore.setText(numbered("SCORE: ", score()));
    tfLevel.setText(numbered("LEVEL ", level));
}

} // namespace quorbix
