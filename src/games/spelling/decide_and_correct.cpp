/*
 * Shows a word to be judged right or wrong and, once a misspelling is spotted, asks for the right
 * form among three. Control runs from the opening banner to showNextWord() and checkCorrect(),
 * then either to the next word or through beginPick() to checkWord(). Both steps share `answer`
 * and `forms`, which are set anew for each word. An answer pays what the falling count shows at
 * that moment, and the game ends with the clock, the hearts or the exit.
 */
#include "games/spelling/decide_and_correct.hpp"

#include "games/spelling/spelling_interlude.hpp"
#include "games/spelling/verdict_screen.hpp"

namespace quorbix {

namespace {

constexpr Millis openingTime = 36 * frameTime;
constexpr Seconds gameTime = 75s;
constexpr Seconds warningTime = 5s;
constexpr int fullCount = 100;
constexpr Millis countStep = 100ms;
constexpr int pickAllowance = 25;
constexpr Score wrongYesCost = 20;
constexpr Score wrongNoCost = 50;
/// A penalty that leaves less than this leaves nothing.
constexpr Score leastKeptScore = 50;

constexpr Rect countBox = verdict_layout::bar.centred({126, 36});
constexpr Rect formsArea = band(480, 226);

// Drops rows with fewer than two wrong spellings, because showNextWord() reads the first two
// without checking. The list comes by value, so the erasing works on the function's own copy.
SpellingList withThreeForms(SpellingList rows) {
    std::erase_if(rows, [](const SpellingRow& row) { return row.wrong.size() < 2; });
    return rows;
}

} // namespace

DecideAndCorrect::DecideAndCorrect(Node& parent, AppShell& appShell)
    : SpellingClip{parent, appShell, verdict_layout::headerHeight}, rows{withThreeForms(readSpellings(library())),
                                                                         random()},
      clock{add<Clock>("tf_word", gameTime)}, hearts{add<LivesRow>(startHearts)}, count{add<FallingCount>(
                                                                                      countBox, fullCount, countStep,
                                                                                      [this] { countRunOut(); })},
      tick{add<AnswerMark>(verdict_layout::mark, "mcTick2")}, pickTick{add<AnswerMark>(Point{}, "mcTick", 40)} {
    addExit().onRelease([this] { handOver(); });
    clock.onTick([this] {
        if (clock.time() <= warningTime) playSound(Sound::combo);
    });
    clock.onTimeUp([this] { handOver(); });
    playfield.add<SpellingCard>("prompt").showPoster(entry.picture, "Spot the misspellings,\nthen put them right.");
    // The clock starts after the first word is up, so the banner costs no playing time.
    add<SpellingInterlude>("mcGuess", SpellingInterlude::Content{"GET READY", verdict_layout::answers, openingTime},
                           [this] {
                               showNextWord();
                               clock.start();
                           });
}

void DecideAndCorrect::showNextWord() {
    const SpellingRow row = rows.draw();
    answer = row.right;
    // The first form after the shuffle is the one on show, so a word is spelt right in one case
    // out of three on average. The same order serves the cards of the second step.
    forms = random().shuffled(std::vector{row.right, row.wrong[0], row.wrong[1]});
    count.restart();

    playfield.removeChildren();
    Node& panel = playfield.add("mcGuess");
    auto& card = panel.add<SpellingCard>("help");
    card.setName(""); // so that the word is "mcGuess/tf_word", apart from the clock of that name
    card.showWord(forms.front());
    auto& answers =
        panel.add<VerdictButtons>(VerdictButtons::Face{"btnYes", "YES"}, VerdictButtons::Face{"btnNo", "NO"});
    answers.yes.onRelease([this] { checkCorrect(true); });
    answers.no.onRelease([this] { checkCorrect(false); });
}

void DecideAndCorrect::checkCorrect(bool saysRight) {
    const bool isRight = forms.front() == answer;
    // Saying YES to a misspelling costs 20 and brings up the wrong mark; saying NO to a right word
    // costs 50 and does not.
    if (saysRight != isRight) {
        if (saysRight) tick.showWrong();
        misjudge(saysRight ? wrongYesCost : wrongNoCost);
    } else if (isRight) {
        // The count must be paid before showNextWord() puts it back to 100. An answer after 3
        // seconds, or 30 steps, pays 70.
        payCount(Sound::ComboSound);
        showNextWord();
    } else {
        payCount(Sound::combo);
        beginPick();
    }
}

// With 120 points a cost of 50 leaves 70. With 90 it would leave 40, which is under the least kept
// score, so all 90 go.
void DecideAndCorrect::misjudge(Score cost) {
    playSound(Sound::wrong);
    // What falls below the least kept score goes too.
    penalise(score() - cost < leastKeptScore ? score() : cost, verdict_layout::points);
    // A misjudged word is not picked over: the game moves straight on, or ends with the last
    // heart.
    hearts.decreaseLife() ? showNextWord() : handOver();
}

void DecideAndCorrect::beginPick() {
    // The count keeps falling from its raised value and may pass 100. A misspelling spotted at 80
    // pays 80 and lifts the count to 105; a right pick 3 seconds later pays another 75.
    count.set(count.value() + pickAllowance);
    playfield.removeChildren();
    auto& card = playfield.add<SpellingCard>("help");
    card.prompt.setText("NOW TAP THE RIGHT SPELLING");
    card.word.setName("misspelling");
    card.word.setText(forms.front());
    card.word.setColor(theme::wrong);
    card.word.setStruckOut(true);
    for (OptionCard* form : addFormCards(playfield, forms, formsArea)) {
        form->onRelease([this, form] { checkWord(*form); });
    }
}

// A wrong pick costs a heart but no points, and it leaves the word and the falling count as they
// are, so another card can be tried for less.
void DecideAndCorrect::checkWord(OptionCard& form) {
    if (form.text() == answer) {
        payCount(Sound::ComboSound);
        return showNextWord();
    }
    dimForm(form);
    pickTick.setCentre(markPlaceOn(form));
    pickTick.showWrong();
    hearts.decreaseLife() ? playSound(Sound::wrong) : handOver();
}

void DecideAndCorrect::payCount(Sound sound) {
    reward(count.value(), verdict_layout::points);
    tick.showRight();
    playSound(sound, 2);
}

// Can come in either step. It costs a heart but no points, and the word is dropped even if its
// misspelling was already spotted.
void DecideAndCorrect::countRunOut() {
    if (!hearts.decreaseLife()) return handOver();
    playSound(Sound::wrong);
    showNextWord();
}

} // namespace quorbix
