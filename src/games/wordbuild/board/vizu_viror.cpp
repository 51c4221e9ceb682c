/*
 * Plays a timed board on which words that follow quickly raise a multiplier and long words extend
 * the clock. The letters are dealt under a blocker, and startLimit() begins play when the count-in
 * is over. setChain() keeps the multiplier, the chain flag and the labels in step, and the
 * draining bar is the timer that breaks the chain. A relaxed round has no chain meter and keeps
 * the multiplier at 1.
 */
#include "games/wordbuild/board/vizu_viror.hpp"

#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr FieldRules rules{.gaps = FieldRules::Gaps::Refill, .wordsCountOnce = true};
constexpr Seconds roundTime = 120s;
constexpr StartCountdown::Timing countdown{{0ms, 475ms, 975ms}, 1475ms};
/// Brings the scores in line with the challenges.
constexpr int baseFactor = 3;
constexpr Millis chainTime = 5s;
constexpr int topMultiplier = 4;
/// Each letter beyond these adds a second.
constexpr int lettersWithoutTime = 4;

} // namespace

VizuViror::VizuViror(Node& parent, AppShell& appShell)
    : LetterBoardGame{parent, appShell, {.rules = rules, .exitActs = Acts::OnPress}} {
    addClock(roundTime);
    if (getRelax()) {
        add<Button>("relaxed", statusBox, buttons::pill.sized(16), "TAKE YOUR TIME", Icon{"spa"});
    } else {
        addChainMeter();
    }
    deal(rules.rows);
    addBlocker();
    countIn(countdown, [this] { startLimit(); });
}

void VizuViror::addChainMeter() {
    constexpr double badgeWidth = 64;
    Node& meter = add("mchain", statusBox);
    tfMultiplier = meter.add<Pill>("tf_multiplier", meter.bounds().leftPart(badgeWidth));
    const Rect room = meter.bounds().rightPart(statusBox.width - badgeWidth - theme::gap).inset(0, 3);
    tfChain = meter.add<Label>("tf_chain", room.topPart(20), "", TextStyle{14, theme::white, Align::Left});
    auto& track = meter.add<Card>("track", room.bottomPart(14), CardStyle::flat(theme::well, theme::pillCorner));
    chainBar = track.add<Card>("bar", track.bounds().leftPart(0), CardStyle::flat(theme::action, theme::pillCorner));
    setChain(1, false);
}

void VizuViror::startLimit() {
    playSound(Sound::BonusSound);
    startPlay();
}

// While the chain runs this is one more than the last word's multiplier, up to 4. Words in quick
// succession thus get ×1, ×2, ×3, ×4 and then ×4 again, which makes wordFactor() 3, 6, 9, 12 and
// 12.
int VizuViror::nextMultiplier() const { return isChained ? std::min(multiplier + 1, topMultiplier) : 1; }

int VizuViror::wordFactor() const { return baseFactor * nextMultiplier(); }

void VizuViror::wordPlayed(const std::string& word) {
    // The meter's parts do not exist in a relaxed round, so nothing below may run there.
    if (getRelax()) return;
    // A word of seven letters adds 3 s; one of four or fewer adds nothing.
    if (const Seconds gain{std::ssize(word) - lettersWithoutTime}; gain > 0s) {
        clock->extend(gain);
        floatText(*this, clock->centre() + Point{0, 56}, fmt::format("+{} s", gain.count()), theme::greenTile);
    }
    // This has to come before setChain(), which overwrites the multiplier compared here.
    if (nextMultiplier() > multiplier) {
        playSound(Sound::ChainSound);
        pop(*tfMultiplier);
    }
    setChain(nextMultiplier(), true);

    chainBar->setBox(chainBar->parent()->bounds());
    chainBar->tween({.width = 0}, chainTime, Ease::Linear, [this] {
        // The lapse takes wordFactor() back to 3, so a word in the making has to be judged again.
        setChain(1, false);
        judgeWord();
    });
}

void VizuViror::setChain(int newMultiplier, bool isRunning) {
    multiplier = newMultiplier;
    isChained = isRunning;
    tfMultiplier->setStyle((multiplier > 1 ? buttons::badge : buttons::pill).sized(24));
    tfMultiplier->setText(fmt::format("×{}", multiplier));
    tfChain->setText(isChained ? fmt::format("QUICK! NEXT WORD ×{}", nextMultiplier()) : "QUICK WORDS MULTIPLY");
}

} // namespace quorbix
