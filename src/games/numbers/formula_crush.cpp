/*
 * Runs a game on a board where groups of one colour are turned into numbers, and pairs of numbers
 * are then matched to a formula's value. A tile's colour tells its state: noColor means that it
 * shows a number. formula is empty while no question is set, and chosen holds the tapped numbers.
 * After a right pair, isSolved blocks further choices until removeLetters has taken the two tiles
 * off and set the next question.
 */
#include "games/numbers/formula_crush.hpp"

#include "games/common/debris.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr Seconds gameTime = 120s;
constexpr std::size_t smallestGroup = 3;
constexpr int largestNumber = 8;
constexpr Score formulaPoints = 25;
constexpr Millis popupTime = 1s;
constexpr Millis rightEffectTime = 19 * frameTime;

constexpr GridLayout boardLayout{band(318, 385, 7.5), 7, 7};
constexpr Rect formulaBox = band(84, 184);
constexpr Point markPlace{formulaBox.centre().x, formulaBox.y + 14};
constexpr Rect popupBox = band(272, 38).centred({96, 38});
constexpr DebrisThrow debrisThrow{.leastRise = 8, .mostRise = 16, .sideways = 6, .gravity = 3, .floor = 700};

void dealColor(NumberTile& tile) { tile.setColor(tile.random().between(1, NumberTile::colorCount)); }

Label& addHint(Node& parent) {
    auto& well = parent.add<Card>("well", formulaBox, CardStyle::flat(theme::well));
    return well.add<Label>("hint", well.bounds().inset(28),
                           "Tap 3 or more touching tiles of one colour to turn them into numbers.",
                           TextStyle::sentence(20, theme::white));
}

} // namespace

// In relax the clock is made with no time and initGame does not start it. The board is built only
// after the countdown.
FormulaCrush::FormulaCrush(Node& parent, AppShell& appShell)
    : NumberClip{parent, appShell}, clock{add<Clock>("tf_time", getRelax() ? 0s : gameTime, Clock::Format::TimeText)},
      hint{addHint(*this)}, slots{add<FormulaSlots>(formulaBox)}, mcWrong{add<AnswerMark>(markPlace, "mcWrong")} {
    addExit().onPress([this] { handOver(); });
    addScorePill();
    slots.hide();
    slots.onPress([this] { erase(); });
    clock.onTimeUp([this] { handOver(); });
    countInBoard(boardLayout, [this] { initGame(); });
}

void FormulaCrush::initGame() {
    // Added before the board, so that it lies behind it.
    add<Card>("bcc", boardLayout.area.inset(-4), CardStyle::flat(theme::glass, 14));
    board = add<NumberBoard>(boardLayout, dealColor);
    board->onTilePress([this](Cell cell) {
        NumberTile& tile = board->tileAt(cell);
        tile.color() == NumberTile::noColor ? chooseNumber(tile) : crushGroup(cell);
    });
    if (!getRelax()) clock.start();
}

void FormulaCrush::crushGroup(Cell cell) {
    const std::vector<Cell> group = board->groupAt(cell);
    // A group of one or two only wiggles; nothing on the board changes.
    if (group.size() < smallestGroup) {
        for (const Cell member : group) board->tileAt(member).wiggle();
        return playSound(Sound::combo, 2);
    }
    for (const Cell member : group) {
        NumberTile& tile = board->tileAt(member);
        // Must copy the colour before it is set to noColor below. The box is moved by the board's
        // position because the debris is added to the game and not to the board.
        explode(add<NumberTile>("debris", tile.box().moved(board->position()), tile.color()), debrisThrow);
        board->block(member).type = Block::noKind;
        tile.setColor(NumberTile::noColor);
        tile.setNumber(random().between(1, largestNumber));
    }
    // A question already set stays. Otherwise this waits until the whole group is turned, so at
    // least three numbers are there to draw from.
    if (!formula) generateRes();
    // The square of the size: 3 tiles give 9 points, 5 give 25.
    scorePoints(std::ssize(group) * std::ssize(group));
    playSound(Sound::clickSound);
}

void FormulaCrush::chooseNumber(NumberTile& tile) {
    // A right pair stays chosen while its effect runs, and a third number must not join it.
    if (isSolved()) return;
    playSound(Sound::clickSound);
    if (tile.isChosen()) return erase();

    tile.setChosen(true);
    chosen.push_back(&tile);
    if (chosen.size() == 2) judge();
    // After judge, so the slots show what it left: both numbers if right, only the first if wrong.
    showChoices();
}

void FormulaCrush::judge() {
    // Needs formula to be set. Only the value counts: if the question was drawn as 3 × 4, then 2
    // and 6 are right too. The order of the taps is of no matter, since generateRes deals only
    // plus and times.
    const bool isRight = Formula{chosen[0]->number(), formula->sign, chosen[1]->number()}.value() == formula->value();
    mcWrong.flash(isRight);
    if (isRight) {
        playSound(Sound::ComboSound, 2);
        scorePoints(formulaPoints);
        after(rightEffectTime, [this] { removeLetters(); });
    } else {
        playSound(Sound::wrong);
        shake(*chosen.back());
        // Only the second number is given back; the first stays chosen for another try.
        chosen.back()->setChosen(false);
        chosen.pop_back();
    }
}

void FormulaCrush::erase() {
    // removeLetters still needs the solved pair, so it can't be cleared here.
    if (isSolved()) return;
    for (NumberTile* tile : std::exchange(chosen, {})) tile->setChosen(false);
    showChoices();
}

void FormulaCrush::removeLetters() {
    playSound(Sound::StoneHit);
    // chosen holds tiles and not cells, so the second can still be found if the refill after the
    // first has moved it.
    for (NumberTile* tile : std::exchange(chosen, {})) {
        board->take(*tile);
        board->refill();
    }
    showChoices();
    generateRes();
    mcScore.remove();
}

void FormulaCrush::generateRes() {
    // Cleared first, so that it stays empty when fewer than two numbers are left; the hint then
    // takes the place of the slots.
    formula.reset();
    if (const std::vector<int> pool = random().shuffled(board->numbers()); pool.size() >= 2) {
        // Both operands are numbers on the board, so the question has an answer: 2 and 6 ask for 8
        // or for 12.
        formula = {pool[0], random().chance(0.5) ? Formula::Sign::Plus : Formula::Sign::Times, pool[1]};
        slots.ask(*formula);
    }
    slots.setVisible(formula.has_value());
    hint.setVisible(!formula);
}

void FormulaCrush::showChoices() {
    std::vector<int> numbers;
    for (const NumberTile* tile : chosen) numbers.push_back(tile->number());
    slots.fill(numbers);
}

void FormulaCrush::scorePoints(Score gain) {
    addScore(gain);
    Pill& popup = mcScore.replace(add<Pill>("tf_wordscore", popupBox, Icon{}, buttons::badge.sized(24)));
    popup.setName("mcScore");
    popup.setText(numbered("+", gain));
    // The popup is a node of the game, so the reference outlives this call, and the popup removes
    // itself once it has faded.
    popup.tween({.alpha = 0}, popupTime, Ease::Linear, [&popup] { popup.remove(); });
}

} // namespace quorbix
