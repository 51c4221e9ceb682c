/*
 * Runs a letter-guessing round, one item at a time. showJoke builds the item's board, lives,
 * keyboard and clock inside one view, and every key then goes through writeChar, which leads to a
 * miss or a hit. An item ends in closeItem, reached from checkComplete when it is solved or from
 * endGame when time or lives run out; there the keyboard gives way to the result panel. The game
 * built on this is told of each event through missed, hit, solved and failed.
 */
#include "games/common/letter_guess_engine.hpp"

#include "ui/effects.hpp"
#include "ui/layout.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

// No tile carries this character, so the blank key is always a miss.
constexpr char noLetter = '\0';

constexpr Rect roundBox = band(94, 24);
constexpr Point pointsPlace{top_bar::exit.centre().x + 16, 118};
constexpr double floatSpacing = 76;
constexpr Rect shareBox = top_bar::clock.inset(0, -4);
/// From the middle of the stage, which puts the bonus past its right edge.
constexpr double bonusSlide = 215;
constexpr Millis bonusSlideTime = 200ms;

} // namespace

LetterGuessEngine::LetterGuessEngine(Node& parent, AppShell& appShell, const Rules& settings)
    : GameClip{parent, appShell}, rules{settings}, bc{addBackdrop(*this, colors())}, tfScore{add<Pill>("tf_score",
                                                                                                       top_bar::score,
                                                                                                       Icon{"star"})} {
    bc.setName("bc");
    tfScore.setNumber(0);
    tfScore.setVisible(!isRelaxed());
    addExit("btnEnd").onPress([this] {
        // Leaving by the exit skips closeItem and its panel, but the game still hears of the
        // failure before the round is handed over.
        failed(Failure::Exit);
        handOver();
    });
}

std::string LetterGuessEngine::roundText(int number) const {
    return fmt::format("ROUND {}/{}", number, rules.maxLevels);
}

void LetterGuessEngine::showJoke() {
    // The level goes up before nextItem is called, so the game picks the item under its new
    // number.
    ++level;
    const Item item = nextItem();
    // The board, lives, keyboard and clock all belong to this view, so each is set anew for every
    // item.
    view.replace(add("item"));
    tfRound = view->add<Label>("tf_round", roundBox, roundText(level), TextStyle{15, theme::white});
    holder = view->add<GuessBoard>(item.hidden, rules.board);
    life = view->add<CountedLives>(item.hearts, item.lives);
    life->setVisible(!isRelaxed());
    addKeyboard();

    clock = view->add<Clock>(std::string{rules.clockName}, rules.limit, rules.clockFormat);
    clock->onTimeUp([this] { endGame(Failure::Time); });
    // A clock that does not run still matters, because miss takes time off it.
    if (rules.clockRuns && !isRelaxed()) clock->start();
    itemShown();
}

void LetterGuessEngine::addKeyboard() {
    const auto onLetter = [this](char letter) { writeChar(keyb->key(letter), letter); };
    keyb = view->add<Keyboard>(onLetter, Keyboard::standardBox, rules.charkeys);
    keyb->setName("keyb");
    Button& blank = keyb->addBlankKey();
    blank.onPress([this, &blank] { writeChar(blank, noLetter); });
    blank.nameCaption("key");
    for (const char letter : rules.charkeys) keyb->key(letter).nameCaption("key");
}

Label& LetterGuessEngine::addClue(std::string name, Rect box, std::string text, double textSize) {
    // The clue is part of the item's view and goes when that is replaced, so it can be added only
    // after showJoke has made the view.
    auto& card = view->add<Card>("clue", box, CardStyle::flat(theme::white));
    return card.add<Label>(std::move(name), card.bounds().inset(16, 12), std::move(text),
                           TextStyle{.size = textSize, .wraps = true});
}

void LetterGuessEngine::writeChar(Button& key, char letter) {
    // The key is disabled before the guess is judged, so each can be tried only once an item.
    key.setEnabled(false);
    key.setAlpha(rules.spentKeyAlpha);
    if (!holder->uncover(letter)) return miss();
    // The game hears of the letter before the item is checked, so hit comes before solved when the
    // last letter falls.
    hit();
    checkComplete();
}

void LetterGuessEngine::miss() {
    missed();
    shake(*holder);
    if (!isRelaxed()) life->loseLife();
    const bool livesLeft = life->lives() > 0;
    // One miss can use up both the last life and the last of the time. This rule decides which of
    // the two is given as the cause.
    if (rules.livesFailFirst && !livesLeft) return endGame(Failure::Lives);
    // With a miss costing 10 seconds, a clock at 10 or less ends the item, while one at 11 goes on
    // with 1 left.
    if (clock->time() <= rules.missTime) return endGame(Failure::Time);
    if (!livesLeft) return endGame(Failure::Lives);
    clock->extend(-rules.missTime);
}

void LetterGuessEngine::checkComplete() {
    if (!holder->isSolved()) return;
    // The tiles must take their final look before they celebrate, and the panel is already in
    // place when solved is called.
    closeItem(isLastItem() ? Outcome::LastSolved : Outcome::Solved);
    holder->celebrate();
    solved();
}

void LetterGuessEngine::endGame(Failure cause) {
    // The exit does not come this way, so any cause other than time means that the lives ran out.
    closeItem(cause == Failure::Time ? Outcome::OutOfTime : Outcome::OutOfLives);
    failed(cause);
}

void LetterGuessEngine::closeItem(Outcome outcome) {
    // Stopping the clock first keeps it from running out on an item that is already over.
    clock->stop();
    life->dropWarning();
    holder->showJokeComplete();

    // The panel copies its name, place and look from the keyboard, so it must be built before the
    // keyboard is removed.
    auto& panel = view->add<GuessResultPanel>(*keyb, shell, outcome, rules.panel);
    keyb.remove();
    // Only a solved item with more to come leads on; a failure ends the whole round, as the last
    // item does.
    if (outcome == Outcome::Solved) {
        panel.addNext().onPress([this] { showNext(); });
    } else {
        panel.addSubmit(isRelaxed() ? "END GAME" : "FINISH").onPress([this] { handOver(); });
    }
}

void LetterGuessEngine::award(Score gain) {
    addScore(gain);
    // The pill stops at 0 even where the score itself is lower.
    tfScore.setNumber(std::max<Score>(score(), 0));
    if (gain == 0 || isRelaxed()) return;
    // Gains given at the same moment float side by side: the first at the usual place, the second
    // 76 to its right, the third 152.
    floatsAtOnce = now() == lastFloatAt ? floatsAtOnce + 1 : 0;
    lastFloatAt = now();
    floatPoints(*view, pointsPlace + Point{floatSpacing * floatsAtOnce, 0}, gain);
}

void LetterGuessEngine::hideScore(std::string textToShare) {
    // The clock is hidden only once its slide has ended, and the share button then takes its
    // place. An empty text means no button. The text is moved into the callback because that runs
    // after this call has returned.
    clock->tween({.x = stageBox.centre().x + bonusSlide}, bonusSlideTime, Ease::Linear,
                 [this, text = std::move(textToShare)] {
                     clock->hide();
                     if (text.empty()) return;
                     auto& btnShare = view->add<Button>("btnShare", shareBox, buttons::glass, "SHARE", Icon{"share"});
                     btnShare.onPress([this, text] { shell.share(std::string{entry.title}, text); });
                 });
}

void LetterGuessEngine::showOnClock(std::string word) {
    // The clock's own pill carries the word, so hideScore can later slide both away together.
    clock->setIcon({});
    clock->setStyle(buttons::pill.sized(17));
    clock->setText(std::move(word));
}

} // namespace quorbix
