/*
 * Runs a memory game in rounds: a word is shown, hidden at a tap, and then asked about. Control
 * goes from setWord to hideWord, through ask and answer for each question in turn, to
 * completeRound; goNext then leads back to setWord by way of an interlude. One clock and one row
 * of lives serve the whole game, and the score is handed over when either runs out or the last
 * round is done. The current row follows from round, which counts from 1.
 */
#include "games/spelling/word_recall.hpp"

#include "games/common/deck.hpp"
#include "games/spelling/recall_questions.hpp"
#include "games/spelling/spelling_interlude.hpp"
#include "ui/effects.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr std::size_t wordCount = 75;
constexpr Seconds gameTime = 120s;
constexpr Millis barTime = 1s;
constexpr double barWidth = 230;
constexpr Score wrongCost = 25;

constexpr double headerHeight = 222;
constexpr Rect wordBox = band(112, 94);
constexpr std::array foldedBoxes{band(234, 112), band(354, 112), band(474, 156)};
constexpr Rect nextBox = band(642, 62);
constexpr Rect questionsArea = foldedBoxes[0].united(nextBox);
/// A question that is still to come shows as a row of this height at the foot of the area.
constexpr double lockedHeight = 54;
constexpr double lockedPitch = lockedHeight + 8;
constexpr std::array topics{"1. ITS LENGTH", "2. ONE OF ITS LETTERS", "3. ITS SPELLING"};
constexpr ButtonStyle lockedStyle{CardStyle::flat(theme::paperLip.lighter(0.4)), theme::ink, 16};

/// The room above the rows of the questions that follow this one, which is 0 before the first.
constexpr Rect roomUpTo(int question) {
    // With three questions the area is 470 high and each row to come takes 62 of it, so the room
    // is 284 high before the first question, 346 at the first and 470 at the last.
    return questionsArea.topPart(questionsArea.height - lockedPitch * (RecallQuestion::count - question));
}

constexpr Rect openBoxOf(int question) {
    // The open box starts where the folded one does and reaches down to the rows still to come:
    // question 2 starts at 354 in a room that ends at 642, so it is 288 high.
    const Rect room = roomUpTo(question);
    return room.bottomPart(room.bottom() - foldedBoxes.at(question - 1).y);
}

/// Adds "blocker" over `area`, with a row for each question after this one.
Node& addBlocker(Node& parent, Rect area, int question) {
    Node& cover = parent.add("blocker", area);
    for (int later = question + 1; later <= RecallQuestion::count; ++later) {
        // Rows are worked out in the same coordinates as the area, so its origin is taken off to
        // place them inside the cover.
        const Rect row = roomUpTo(later).bottomPart(lockedHeight).moved(area.origin() * -1);
        cover.add<Button>("locked", row, lockedStyle, topics.at(later - 1), Icon{"lock"});
    }
    return cover;
}

SpellingList initWords(SpellingList rows, Random& random) {
    // Words that are too long go before the deal, so that they take up none of the places in the
    // hand.
    std::erase_if(rows, [](const SpellingRow& row) { return row.right.size() > RecallQuestion::longestWord; });
    return Deck{std::move(rows), random}.drawHand(wordCount);
}

} // namespace

// The initialisers rely on the order of the fields in the class: word is built inside card, and
// hidden is placed by the box of word.
WordRecall::WordRecall(Node& parent, AppShell& appShell)
    : SpellingClip{parent, appShell, headerHeight}, rows{initWords(readSpellings(library()), random())},
      clock{add<Clock>("tf_limit", gameTime, Clock::Format::Bonus)}, hearts{add<LivesRow>(startHearts)},
      card{add<Card>("card", wordBox, CardStyle::flat(theme::white))},
      word{card.add<Label>("tf_word", card.bounds().inset(16, 8).moved({0, 3}), "", TextStyle{42})},
      hidden{card.add<IconView>("hidden", word.box().centred({44, 44}), Icon{"visibility_off"}, theme::mutedInk)},
      roundView{addCaptionedNumber(*this, "tf_round", tagPlace(wordBox, 104), "ROUND")},
      btnNext{add<Button>("btnNext", nextBox, buttons::primary, "NEXT WORD")} {
    addExit().onPress([this] { handOver(); });
    btnNext.onPress([this] { goNext(); });
    btnNext.hide();
    clock.onTick([this] {
        // The label lives in the blocker, which is taken away once the word is hidden, while the
        // clock ticks on.
        if (stake) stake->setText(clock.text());
    });
    clock.onTimeUp([this] { handOver(); });
    playIntro(
        barTime, [this] { setWord(); }, barWidth);
}

void WordRecall::setWord() {
    // The clock is given the time it already has, so what is left carries over from round to
    // round.
    clock.set(clock.time());
    clock.start();
    hidden.hide();
    word.setText(row().right);
    popIn(word);

    roundView.setNumber(static_cast<std::int64_t>(round));
    blocker = addBlocker(playfield, questionsArea, 0);
    blocker->onPress([this] { hideWord(); });
    const Rect face = blocker->bounds().topPart(roomUpTo(0).height);
    blocker->add<Button>("face", face, buttons::primary, "TAP WHEN YOU KNOW IT", Icon{"touch_app"}).stackCaption();
    stake = blocker->add<Label>("tf_limit", face.topPart(120).inset(0, 24), clock.text(), TextStyle{52});
    blocker->add<Label>("hint", face.inset(40, 30).bottomPart(60),
                        "The word is then hidden, and these questions follow.", TextStyle::sentence(17));
}

void WordRecall::hideWord() {
    word.hide();
    hidden.show();
    ask(1);
}

void WordRecall::ask(int number) {
    // The old cover goes first. A smaller one replaces it over the rows still to come, and the
    // last question gets none.
    blocker.remove();
    if (number < RecallQuestion::count) {
        blocker =
            addBlocker(playfield, questionsArea.bottomPart(questionsArea.height - roomUpTo(number).height), number);
    }
    auto& panel = playfield.add<RecallPanel>(numbered("o", number), openBoxOf(number), foldedBoxes.at(number - 1),
                                             RecallQuestion::about(row(), number, random()));
    panel.onAnswer([this, &panel, number](bool isRight) {
        // The points are read from the clock here and again in answer, within one callback: a
        // count of 87 is both shown and scored as 87, while a wrong answer shows -25.
        panel.showPoints(isRight ? clock.time().count() : -wrongCost);
        answer(number, isRight);
    });
}

void WordRecall::answer(int number, bool isRight) {
    if (isRight) {
        addScore(clock.time().count());
        playSound(Sound::ComboSound, 2);
    } else {
        deduct(wrongCost);
        playSound(Sound::wrong);
        // Losing the last life ends the game here, before another question can open. With lives
        // left, a wrong answer still moves on to the next question.
        if (!hearts.decreaseLife()) return handOver();
    }
    number < RecallQuestion::count ? ask(number + 1) : completeRound();
}

void WordRecall::completeRound() {
    // With the clock stopped, the player can study the revealed word without losing time.
    clock.stop();
    clock.setText("COMPLETE");
    hidden.hide();
    word.show();
    if (round == rows.size()) btnNext.setText("FINISH");
    btnNext.show();
}

void WordRecall::goNext() {
    if (round == rows.size()) return handOver();
    roundView.setNumber(static_cast<std::int64_t>(++round));
    btnNext.hide();
    // The label has been visible again since completeRound, so it is emptied to stay blank until
    // setWord fills it after the interlude.
    word.setText("");
    playfield.removeChildren();
    add<SpellingInterlude>(
        "next",
        SpellingInterlude::Content{numbered("ROUND ", round), questionsArea, barTime, entry.picture, "tf_round"},
        [this] { setWord(); });
}

} // namespace quorbix
