/*
 * Leads each round through its phases. setUpRound shows a countdown, startLimit opens the sheet,
 * check closes it on a press or when time is up, and judge goes through the cards one at a time
 * before settleRound takes a life or pays for the seconds left. endRound then sets the button to
 * lead on or to hand over. The steps follow one another through timers, and phase decides what a
 * press means meanwhile.
 */
#include "games/numbers/math_test.hpp"

#include "ui/effects.hpp"
#include "ui/layout.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int rounds = 10;
constexpr Seconds roundTime = 59s;
constexpr Score rightPoints = 25;
constexpr Score wrongCost = 5;
constexpr Score lifePoints = 250;
constexpr Millis judgingStep = 250ms;
constexpr Millis payingStep = 5ms;
constexpr Millis lifeStep = 150ms;

constexpr Rect sheetBox = band(108, 420);
constexpr Rect infoBox = band(544, 72);
constexpr Rect buttonBox = band(632, 68);
constexpr double busyAlpha = 0.6;

} // namespace

MathTest::MathTest(Node& parent, AppShell& appShell)
    : NumberClip{parent, appShell}, clock{add<Clock>("tf_limit", roundTime)}, hearts{add<LivesRow>(startingLives)},
      tfRound{addBadge("tf_round")}, info{add<Card>("info", infoBox, CardStyle::flat(theme::well))},
      btnCheck{add<Button>("btnCheck", buttonBox, buttons::primary, "")} {
    for (const Rect place : columnOf(TestSheet::total, sheetBox))
        add<Card>("place", place, CardStyle::flat(theme::well));
    addExit().onPress([this] { handOver(); });
    addScorePill();
    hearts.setVisible(!getRelax());
    btnCheck.nameCaption("tf_info");
    btnCheck.onPress([this] { pressButton(); });
    clock.onTick([this] { showClock(); });
    clock.onTimeUp([this] { check(); });
    setUpRound();
}

void MathTest::setUpRound() {
    phase = Phase::Waiting;
    mistake = false;
    tfRound.setText(fmt::format("{}/{}", round, rounds));
    clock.set(getRelax() ? 0s : roundTime);
    showClock();
    btnCheck.setText("CHECK");
    // A new sheet each round, hidden until startLimit so that the countdown gives no extra time to
    // read it.
    sheet.replace(add<TestSheet>(sheetBox, round, [this] { playSound(Sound::clickSound); })).hide();

    showInfo("waiting", fmt::format("Get ready for round {}", round));
    const Rect track = info.bounds().inset(40, 12).bottomPart(6);
    // Grows from no width to the whole track in the time the countdown takes. It has to be added
    // after showInfo, which empties the card, and the call in startLimit clears it away.
    info.add<Card>("scaler", track.leftPart(0), CardStyle::flat(theme::action, theme::pillCorner))
        .tween({.width = track.width}, evenCountdown.end, Ease::Linear);
    add<StartCountdown>(sheetBox.centre(), evenCountdown, Action{}, [this] { startLimit(); });
}

void MathTest::startLimit() {
    phase = Phase::Playing;
    if (!getRelax()) clock.start();
    showInfo("playing", "Tick every equation that is true.");
    sheet->show();
}

void MathTest::pressButton() {
    if (phase == Phase::Playing) return check();
    if (phase != Phase::Ended) return;

    playSound(Sound::clickSound);
    if (hearts.lives() == 0 || round == rounds) return handOver();
    ++round;
    setUpRound();
}

void MathTest::check() {
    phase = Phase::Checking;
    btnCheck.setAlpha(busyAlpha);
    btnCheck.setText("CHECKING");
    sheet->setTouchable(false);
    // Stopped before the judging, so the seconds left are still there to be paid out.
    clock.stop();
    after(judgingStep, [this] { judge(0); });
}

void MathTest::judge(int index) {
    EquationCard& card = sheet->card(index);
    const bool isRight = card.judge();
    isRight ? playSound(Sound::Ding) : playSound(Sound::wrong, 0.5);
    mistake = mistake || !isRight;
    award(isRight ? rightPoints : -wrongCost, {sheetBox.right() - 34, sheetBox.y + card.centre().y});

    // A card calls for the next one after 250 ms, and the last goes on to settleRound instead.
    if (index + 1 == TestSheet::total) return settleRound();
    after(judgingStep, [this, index] { judge(index + 1); });
}

void MathTest::settleRound() {
    if (getRelax()) return endRound();
    if (mistake) {
        // One life a round, however many cards were wrong.
        hearts.decreaseLife();
    } else {
        btnCheck.setText("ADDING BONUS");
        showInfo("paying", "All four right! Every second left is a point.");
    }
    runClockDown();
}

// Takes off a second every 5 ms until none is left: 40 s run down in about 200 ms and add 40
// points. After a mistake the clock runs down just the same but pays nothing.
void MathTest::runClockDown() {
    if (clock.time() == 0s) return endRound();
    after(payingStep, [this] {
        if (!mistake) addScore(1);
        clock.extend(-1s);
        showClock();
        runClockDown();
    });
}

void MathTest::endRound() {
    phase = Phase::Ended;
    btnCheck.setAlpha(1);
    // Tested before the round count, so losing the last life in round ten reads as lost and pays
    // no bonus for lives.
    if (hearts.lives() == 0) {
        btnCheck.setText("SUBMIT SCORE");
        showInfo("lost", "No lives left. The test is over.");
    } else if (round < rounds) {
        btnCheck.setText("NEXT");
        showInfo("next", mistake ? "Not quite. Look at the crossed cards." : "All four right!");
    } else if (getRelax()) {
        btnCheck.setText("END GAME");
        showInfo("relax", "You have played all ten rounds.");
    } else {
        btnCheck.setText("SUBMIT SCORE");
        showInfo("finished", fmt::format("Test finished! {} for every life left.", lifePoints));
        every(
            lifeStep, [this] { convertLife(); }, hearts.lives());
    }
}

void MathTest::convertLife() {
    hearts.setLives(hearts.lives() - 1);
    // The count has already gone down by one here. From three lives the offsets are 80, 0 and -80,
    // so the points wander along the row.
    award(lifePoints, hearts.centre() + Point{(hearts.lives() - 1) * 80.0, 50});
}

// Called after the time has changed, to put 00 in place of the clock's own text at zero.
void MathTest::showClock() {
    if (clock.time() == 0s) clock.setText("00");
}

void MathTest::showInfo(std::string look, std::string text) {
    info.removeChildren();
    info.setLook(std::move(look));
    info.add<Label>("text", info.bounds().inset(12, 6), std::move(text), TextStyle::sentence(18, theme::white));
}

} // namespace quorbix
