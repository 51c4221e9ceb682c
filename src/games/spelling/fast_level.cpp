/*
 * Plays one level: after a lead-in, random words come up one by one, each to be judged before a
 * bar runs out. A tap or an empty bar leads to nextWord() or end(), and end() passes the lives
 * left and the right spellings to the callback. Score and sounds go through the holding game, as
 * the level keeps neither itself.
 */
#include "games/spelling/fast_level.hpp"

#include "ui/banners.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int wordsPerLevel = 8;
constexpr Millis readyTime = 1500ms;
constexpr Millis bannerTime = 69 * frameTime;
constexpr int firstFastestLevel = 30;
constexpr Score fullBarPoints = 100;
constexpr Score missCost = 10;

// Level 1 gives 5850 ms a word, level 10 gives 4500 and level 29 gives 1650. From level 30 on it
// stays at 1600.
constexpr Millis speedAt(int level) { return level < firstFastestLevel ? 6s - level * 150ms : 1600ms; }

// Three lives below level 30, two at level 30 itself and one above it.
constexpr int livesAt(int level) {
    if (level < firstFastestLevel) return 3;
    return level == firstFastestLevel ? 2 : 1;
}

} // namespace

SpellingFastLevel::SpellingFastLevel(Node& parent, SpellingClip& holder, const SpellingList& table, int level,
                                     Ending ending)
    : Node{parent, "level"}, game{holder}, rows{table}, speed{speedAt(level)}, ended{std::move(ending)},
      hearts{add<LivesRow>(livesAt(level))}, card{add<SpellingCard>("tff")},
      counterView{add<Pill>("tf_count", tagPlace(card.box()), Icon{}, buttons::badge)},
      bar{add<SpellingBar>(verdict_layout::bar)}, answers{add<VerdictButtons>(VerdictButtons::Face{"btn1", "CORRECT"},
                                                                              VerdictButtons::Face{"btn0", "WRONG"})},
      tick{add<VerdictMark>("mcTick", Rect::around(verdict_layout::mark, {40, 40}))} {
    hearts.dropWarning();
    addCaptionedNumber(*this, "levelNumber", top_bar::clock, "LEVEL", buttons::pill).setNumber(level);
    counterView.setText(fmt::format("0/{}", wordsPerLevel));
    card.prompt.hide();
    card.showWord("GET READY");
    answers.onAnswerPressed([this](bool saysRight) { tapMe(saysRight); });
    // Locked until the lead-in bar is full, so that no tap is judged before a word is on show.
    answers.setTouchable(false);
    bar.fill(readyTime, [this] {
        card.prompt.show();
        answers.setTouchable(true);
        nextWord();
    });
    partOf(add<RoundBanner>(numbered("LEVEL ", level), bannerTime), "tf_round").setName("tf_level");
}

void SpellingFastLevel::nextWord() {
    // Tested before the counter goes up, so the level ends once the eighth word has been answered
    // or missed. Picks are independent, so a word can come twice in a level.
    if (counter == wordsPerLevel) return end();
    counterView.setText(fmt::format("{}/{}", ++counter, wordsPerLevel));
    const SpellingRow& row = random().pick(rows);
    const ShownForm form = row.tossForm(random());
    correct = form.isRight;
    // Noted as the word appears, so the review also holds words that are then missed, in their
    // right spelling.
    review += row.right + '\n';
    card.showWord(form.text);
    bar.runOut(speed, [this] { miss(); });
}

void SpellingFastLevel::tapMe(bool saysRight) {
    if (saysRight != correct) return miss();
    tick.showVerdict(true);
    game.playSound(Sound::ComboSound, 3);
    // At level 10, 2250 of 4500 ms left pay 50 points. The bar is read before nextWord() sets it
    // running anew.
    game.reward(fullBarPoints * bar.timeLeft() / speed, verdict_layout::points);
    nextWord();
}

// Reached from a wrong tap and from the bar running out, at the same cost.
void SpellingFastLevel::miss() {
    tick.showVerdict(false);
    game.playSound(Sound::wrong);
    game.penalise(missCost, verdict_layout::points);
    hearts.decreaseLife() ? nextWord() : end();
}

void SpellingFastLevel::end() {
    // After a wrong tap on the last life the bar is still running, and unless stopped it would
    // call miss() again on a finished level.
    bar.stop();
    answers.setTouchable(false);
    ended(hearts.lives(), review);
}

} // namespace quorbix
