/*
 * Plays rounds of working out a word on a masked board: pressing the board reveals more, and the
 * typed answer is then checked. `phase` steers it all, deciding whether typing counts, whether
 * time runs and what the check button does. showWord() opens a word, closeWord() shows it and
 * waits for the next, and showEnd() waits for the player to finish. One mode ends after ten words,
 * the other when the time limit is used up.
 */
#include "games/spelling/hidden_word.hpp"

#include "games/spelling/spelling_interlude.hpp"
#include "ui/effects.hpp"
#include "ui/keyboard.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int wordCount = 10;
constexpr int heartCount = 3;
constexpr Seconds gameTime = 120s;
constexpr Seconds warningTime = 5s;
constexpr Millis barTime = 750ms;
constexpr double barWidth = 200;
constexpr Score solvedPoints = 25;
constexpr Score wrongCost = 5;
constexpr Score giveUpCost = 10;

/// Of a longer answer the field shows the end.
constexpr std::size_t lettersShown = 20;
constexpr Color typingColor{0xFFCC00};
constexpr Color solvedColor{0x00CC99};
constexpr double idleKeysAlpha = 0.45;
constexpr Rect livesBox = band(66, 44).centred({210, 44});
constexpr Rect boardBox = band(122, 226);
constexpr Rect answerBox = band(360, 64);
constexpr Rect checkBox = band(436, 62);
constexpr Point pointsPlace{answerBox.right() - 40, answerBox.y - 12};

} // namespace

HiddenWordGame::HiddenWordGame(Node& parent, AppShell& appShell, Mode gameMode)
    : SpellingClip{parent, appShell}, mode{gameMode}, words{library().column("spelling/hidden_words"), random()},
      limitView{add<Pill>("tf_limit", top_bar::clock, Icon{mode == Mode::TenWords ? "flag" : "timer"})},
      livesButton{add<Card>("mcLives", livesBox, CardStyle::flat(theme::well, 14))},
      hearts{livesButton.add<LivesRow>(heartCount, livesButton.bounds().inset(12, 9).leftPart(86))},
      answerField{add<Card>("answer", answerBox, CardStyle::flat(theme::ink))},
      answer{answerField.add<Label>("tf_word", answerField.bounds().inset(56, 4), "", TextStyle{32, typingColor})},
      tick{add<VerdictMark>("mcTick", answerBox.leftPart(60).centred({34, 34}))},
      btnCheck{add<Button>("btnCheck", checkBox, buttons::primary, "")}, limit{gameTime} {
    addExit("btnOver").onPress([this] {
        playSound(Sound::endSound);
        handOver();
    });
    hearts.setName("hearts");
    hearts.dropWarning();
    livesButton.add<Label>("label", livesButton.bounds().rightPart(112), "GIVE UP", TextStyle{17, theme::white});
    livesButton.onPress([this] { giveUp(); });
    btnCheck.onPress([this] { pressCheck(); });
    addTyping();

    // With ten words the first one opens at once; against the clock it waits for the intro, and
    // startClock() opens it.
    if (mode == Mode::TenWords) {
        showWord();
    } else {
        showMute(false);
        playIntro(
            barTime, [this] { startClock(); }, barWidth);
    }
}

void HiddenWordGame::addTyping() {
    const auto writeChar = [this](char letter) { setAnswer(typed + letter, true); };
    auto& keyboard = add<Keyboard>(writeChar);
    keys = keyboard;
    // The names run from 2 for A to 27 for Z.
    for (const char letter : Keyboard::standardKeys) {
        // The keys lie as in the other games, but are numbered by the alphabet.
        keyboard.key(letter).setName(numbered("btn", letter - 'A' + 2));
        keyboard.key(letter).nameCaption("key");
    }
    // Sets the same text again, so the key clicks but changes nothing.
    keyboard.addBlankKey().onPress([this] { setAnswer(typed, true); });
    // With nothing typed, the length less one wraps round to the largest size, and substr() still
    // returns an empty text.
    keyboard.addEraseKey([this] { setAnswer(typed.substr(0, typed.size() - 1), true); });
    add<Button>("btnX", answerBox.rightPart(60), buttons::bare.inked(theme::white.faded(0.7)), Icon{"cancel"})
        .onPress([this] { setAnswer("", false); });
}

void HiddenWordGame::showKeysLive(bool live) {
    keys->setAlpha(live ? 1 : idleKeysAlpha);
    partOf(*this, "btnX").setVisible(live);
    partOf(livesButton, "label").setAlpha(live ? 1 : idleKeysAlpha);
}

void HiddenWordGame::startClock() {
    showMute(true);
    limitView.setNumber(limit.count());
    // It ticks on between words, where the ticks count for nothing.
    every(1s, [this] { countDown(); });
    showWord();
}

void HiddenWordGame::showWord() {
    // Must come before the answer is cleared below, because setAnswer() ignores calls in any other
    // phase.
    phase = Phase::InPlay;
    ++current;
    // The word is put in capitals because the letter keys are, and checkMe() compares the two
    // texts exactly.
    board.replace(playfield.add<MaskedBoard>(boardBox, toUpper(words.draw())));
    board->onPress([this] { nextStep(); });
    setAnswer("", false);
    answer.setColor(typingColor);
    tick.hide();
    btnCheck.setText("CHECK");
    showKeysLive(true);
    // The rest is the round counter and its banner, which have no place against the clock, where
    // the same pill shows the seconds.
    if (mode != Mode::TenWords) return;

    limitView.setText(fmt::format("{}/{}", current, wordCount));
    const SpellingInterlude::Content banner{"ROUND " + limitView.text(), boardBox, barTime, {}, "TF", barWidth};
    add<SpellingInterlude>("preloader", banner, [] {});
}

void HiddenWordGame::nextStep() {
    if (!board->canReveal()) return;
    playSound(Sound::ComboSound, 2);
    board->reveal();
}

void HiddenWordGame::setAnswer(std::string text, bool clicks) {
    // Keeps a solved or given-up answer on show, since the keys are only faded between words and
    // can still be pressed.
    if (phase != Phase::InPlay) return;
    if (clicks) playSound(Sound::clickSound);
    typed = std::move(text);
    // Of 30 letters the field shows an ellipsis and the last 20, while `typed` keeps all 30 for
    // the check.
    answer.setText(typed.size() > lettersShown ? "…" + typed.substr(typed.size() - lettersShown) : typed);
}

// One button serves three phases, and its caption is changed along with the phase: CHECK, NEXT
// WORD or FINISH.
void HiddenWordGame::pressCheck() {
    switch (phase) {
    case Phase::InPlay: return checkMe();
    case Phase::Closed: return showWord();
    case Phase::Ended: return handOver();
    }
}

// A wrong answer leaves the word open for another try, unless takeLife() ends the game. A right
// one pays 25 on top of what the board is worth at that moment.
void HiddenWordGame::checkMe() {
    const bool isRight = typed == board->word();
    tick.showVerdict(isRight);
    if (!isRight) {
        penalise(wrongCost, pointsPlace);
        playSound(Sound::wrong);
        shake(answerField);
        return takeLife();
    }
    answer.setColor(solvedColor);
    reward(board->worth() + solvedPoints, pointsPlace);
    playSound(Sound::Ding);
    for (const Rect half : rowOf(2, boardBox)) scatterDebris(*this, half.centre(), "⭐");
    // The tenth word goes straight to the end, with no next word to wait for.
    isLastWord() ? showEnd() : closeWord("Well spotted!");
}

void HiddenWordGame::giveUp() {
    if (phase != Phase::InPlay) return;
    takeLife();
    playSound(Sound::comboSound, 2);
    penalise(giveUpCost, pointsPlace);
    tick.hide();
    // takeLife() may already have ended the game, and closing the word then would set the phase
    // back and offer a next word.
    if (phase != Phase::Ended) closeWord("This was the word.");
}

// Relaxed play loses no hearts, but the last word ends the game there too. On the tenth word,
// then, a single wrong answer or giving up ends the game whatever hearts are left.
void HiddenWordGame::takeLife() {
    const bool isOut = !getRelax() && !hearts.decreaseLife();
    if (isOut || isLastWord()) showEnd();
}

void HiddenWordGame::closeWord(std::string caption) {
    phase = Phase::Closed;
    board->uncover(std::move(caption));
    btnCheck.setText("NEXT WORD");
    showKeysLive(false);
}

void HiddenWordGame::countDown() {
    // The limit falls only while a word is open, so time spent looking at a closed word is free.
    if (phase != Phase::InPlay) return;
    limitView.setNumber((--limit).count());
    // Sounds at 4, 3, 2, 1 and 0 seconds.
    if (limit < warningTime) playSound(Sound::Tick);
    // Met once only, since showEnd() leaves the phase in which time runs.
    if (limit == 0s) showEnd();
}

// Does not hand over the score yet: the word stays uncovered until the player presses FINISH,
// which pressCheck() turns into the handover.
void HiddenWordGame::showEnd() {
    phase = Phase::Ended;
    board->uncover("The game is over.");
    tick.hide();
    btnCheck.setText("FINISH");
    showKeysLive(false);
    playSound(Sound::endSound);
}

// Against the clock no word is the last, however many have been played.
bool HiddenWordGame::isLastWord() const { return mode == Mode::TenWords && current == wordCount; }

} // namespace quorbix
