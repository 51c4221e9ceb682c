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
constexpr std::array panelBoxes{band(234, 112), band(354, 112), band(474, 156)};
constexpr Rect nextBox = band(642, 62);
constexpr ButtonStyle coveredStyle{CardStyle::flat(theme::paperLip.lighter(0.4)), theme::mutedInk};

/// The place of that question and of all that follows it.
constexpr Rect areaFrom(int question) { return panelBoxes.at(question - 1).united(nextBox); }

SpellingList initWords(SpellingList rows, Random& random) {
    std::erase_if(rows, [](const SpellingRow& row) { return row.right.size() > RecallQuestion::longestWord; });
    return Deck{std::move(rows), random}.drawHand(wordCount);
}

} // namespace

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
        if (stake) stake->setText(clock.text());
    });
    clock.onTimeUp([this] { handOver(); });
    playIntro(
        barTime, [this] { setWord(); }, barWidth);
}

void WordRecall::setWord() {
    clock.set(clock.time());
    clock.start();
    hidden.hide();
    word.setText(row().right);
    popIn(word);

    roundView.setNumber(static_cast<std::int64_t>(round));
    blocker =
        playfield.add<Button>("blocker", areaFrom(1), buttons::primary, "TAP WHEN YOU KNOW IT", Icon{"touch_app"});
    blocker->stackCaption();
    blocker->onPress([this] { hideWord(); });
    stake = blocker->add<Label>("tf_limit", blocker->face().topPart(240), clock.text(), TextStyle{64});
    blocker->add<Label>("hint", blocker->face().inset(40).bottomPart(90),
                        "The word is then hidden, and three questions about it follow.", TextStyle::sentence(17));
}

void WordRecall::hideWord() {
    word.hide();
    hidden.show();
    ask(1);
}

void WordRecall::ask(int number) {
    blocker.remove();
    if (number < RecallQuestion::count) {
        blocker = playfield.add<Button>("blocker", areaFrom(number + 1), coveredStyle, Icon{"lock"});
    }
    auto& panel = playfield.add<RecallPanel>(numbered("o", number), panelBoxes.at(number - 1),
                                             RecallQuestion::about(row(), number, random()));
    panel.onAnswer([this, &panel, number](bool isRight) {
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
        if (!hearts.decreaseLife()) return handOver();
    }
    number < RecallQuestion::count ? ask(number + 1) : completeRound();
}

void WordRecall::completeRound() {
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
    word.setText("");
    playfield.removeChildren();
    add<SpellingInterlude>("next",
                           SpellingInterlude::Content{numbered("ROUND ", round), areaFrom(1), barTime, "tf_round"},
                           [this] { setWord(); });
}

} // namespace quorbix
