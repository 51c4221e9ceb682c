/*
 * Plays one board of cards: taps build a word, submitting scores it and takes its cards, and a
 * timer counts the seconds down. Changes to the word end in showWord, which redraws what depends
 * on it. The phase guards both input and countdown, so a pause stops them while the timer itself
 * keeps ticking. When enough columns are empty the phase turns to AddingBonus; the card bonus and,
 * if planned, the time bonus then run one after the other on the same timer, and done is called
 * last.
 */
#include "games/wordbuild/card_level.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int jokersABoard = 2;
constexpr int emptyColumnsToWin = 2;
constexpr Seconds lastSeconds = 5s;
constexpr Millis levelMessageTime = 1s;
constexpr Millis jokerTurnTime = 300ms;
/// For each card that is left, and for each started step of the time that is left.
constexpr Score bonusStep = 15;
constexpr Seconds timeStep = 5s;
constexpr Millis cardBonusPeriod = 150ms;
constexpr Millis timeBonusPeriod = 40ms;

constexpr double dimSubmit = 0.4;
constexpr Rect messageBox = band(126, 32);
constexpr Point tableOrigin{8, 160};
constexpr Rect jokerBox = word_controls::row.rightPart(80);
constexpr Rect submitBox = word_controls::middle.leftPart(word_controls::middle.width - 24);

// The value is a product: 12 points with a combo of 2 and a length of 4 make 12 × 2 × 4 = 96.
constexpr WordRules rules{
    .longest = CardTable::columnCount,
    .retap = WordRules::Retap::TakesItOut,
    .value = [](const WordTally& word) { return word.points * word.combo * word.length; },
    .mark = CardTable::mark,
};

} // namespace

CardLevel::CardLevel(Node& parent, GameClip& owner, Plan levelPlan, Action onDone)
    : Node{parent, "level"}, game{owner}, plan{levelPlan}, done{std::move(onDone)}, blockList{owner.library()},
      word{owner.library().dictionary(), rules}, clock{add<Clock>("tf_limit", plan.time, Clock::Format::TimeText)},
      wordLine{add<WordLine>()}, badge{wordLine.add<Tile>("barva", wordLine.bounds().inset(6).rightPart(56), "")},
      tfCurrent{add<Label>("tf_current", messageBox, "", TextStyle{24, theme::gold})},
      table{add<CardTable>(tableOrigin, plan.cardsUnderTop, [this](WordTile& card) { clickCard(card); })},
      mcSubmit{addSubmitButton(*this, "mcSubmit", submitBox)},
      btnJoker{add<Button>("btnNew", jokerBox, buttons::glass, Icon{"style"})}, jokers{jokersABoard} {
    wordLine.tfWord.setName("tf");
    wordLine.tfCurrent.hide();
    wordLine.setPrompt("Tap cards to spell a word");
    addToolButton(*this, "btnErase", word_controls::left, {"delete"}, [this] {
        playClick(game);
        if (isPlaying()) eraseWord();
    });
    mcSubmit.onPress([this] { submitWord(); });
    btnJoker.setText(fmt::format("{}X", jokers));
    btnJoker.onPress([this] { playJoker(); });
    showWord();
    // Comes after showWord, which would otherwise wipe the announcement at once.
    announce(fmt::format("LEVEL {}", plan.number), levelMessageTime);
    every(1s, [this] { countdown(); });
}

void CardLevel::clickCard(WordTile& card) {
    if (!isPlaying()) return;
    playClick(game);
    word.tap(card);
    showWord();
}

void CardLevel::eraseWord() {
    word.clear();
    showWord();
}

void CardLevel::showWord() {
    wordLine.setWord(word.text());
    badge.setVisible(!word.isEmpty());
    badge.setColor(colorOf(word.suit()));
    badge.setText(word.combo() > 1 ? fmt::format("{}X", word.combo()) : "");
    // A pending announcement would blank the label when its time is up, and with it the value
    // written on the next line.
    message.stop();
    tfCurrent.setText(isAccepted() ? word.valueText() : "");
    setLit(mcSubmit, isAccepted(), dimSubmit);
}

void CardLevel::announce(std::string text, Millis time) {
    tfCurrent.setText(std::move(text));
    message = after(time, [this] { tfCurrent.setText(""); });
}

void CardLevel::submitWord() {
    if (!isPlaying() || !isAccepted()) return;
    game.playSound(Sound::SuccessSound, 0.6);
    game.addScore(word.value());
    // Clearing hands over the cards and empties the word, so its value has to be added before
    // this.
    table.take(word.clear());
    if (table.emptyColumns() >= emptyColumnsToWin) return addCardBonus();
    // The copy that floats off needs the points still in the label; showWord then empties it.
    sendOffCopy(tfCurrent, "sentPoints", {.y = messageBox.y - 20, .alpha = 0.4}, 500ms);
    showWord();
}

void CardLevel::playJoker() {
    if (!isPlaying()) return;
    // The word goes first, because its cards are among those that get new letters. It also has to
    // precede the announcement, which showWord would wipe.
    eraseWord();
    table.renewTops();
    --jokers;
    game.playSound(Sound::JokerSound2, 0.6);
    announce("NEW CARDS!", 2 * jokerTurnTime);

    // No press is taken while the button turns, so the new count, and the hiding when it reaches
    // 0, are in place before the next one. The text changes at the half turn, when the button has
    // no width.
    btnJoker.setTouchable(false);
    btnJoker.tween({.scaleX = 0}, jokerTurnTime, Ease::Linear, [this] {
        btnJoker.setText(fmt::format("{}X", jokers));
        btnJoker.setVisible(jokers > 0);
        btnJoker.tween({.scaleX = 1}, jokerTurnTime, Ease::Linear, [this] { btnJoker.setTouchable(true); });
    });
}

void CardLevel::countdown() {
    if (!isPlaying()) return;
    clock.extend(-1s);
    // Going from 6 to 5 seconds plays the warning sound, and so does each second down to 1;
    // reaching 0 ends the game without it.
    if (clock.time() <= 0s) return game.handOver();
    if (clock.time() <= lastSeconds) game.playSound(Sound::combo);
}

void CardLevel::addCardBonus() {
    // Set first, so that countdown leaves the clock alone and the time left is kept for the time
    // bonus.
    phase = Phase::AddingBonus;
    showWord();
    beginBonus("CARD BONUS");
    bonusTimer = every(cardBonusPeriod, [this] {
        // Each tick sweeps one row: 4 cards give 4 × 15 = 60 points. A table that is already empty
        // gives one tick worth 0 and then moves on.
        countBonus(table.sweepRow() * bonusStep);
        if (!table.isEmpty()) return;
        // Stopped before the next step, because addTimeBonus puts its own timer in the same
        // member.
        bonusTimer.stop();
        plan.hasTimeBonus ? addTimeBonus() : done();
    });
}

void CardLevel::addTimeBonus() {
    beginBonus("TIME BONUS");
    bonusTimer = every(timeBonusPeriod, [this] {
        // A started step counts in full: 12 seconds left go to 7, then 2, then past 0, which makes
        // three ticks and 45 points.
        countBonus(bonusStep);
        clock.extend(-timeStep);
        if (clock.time() > 0s) return;
        bonusTimer.stop();
        tfCurrent.setText("");
        done();
    });
}

void CardLevel::beginBonus(std::string title) {
    // Each bonus shows its own sum, though both are added to the same game score.
    bonusPoints = 0;
    tfCurrent.setText(std::move(title));
}

void CardLevel::countBonus(Score points) {
    game.playSound(Sound::Found, 0.3);
    game.addScore(points);
    bonusPoints += points;
    wordLine.setWord(fmt::format("+{}", bonusPoints));
}

} // namespace quorbix
