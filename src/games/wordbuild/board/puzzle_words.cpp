/*
 * Plays ten rounds in which letters on a wheel are joined into words that fill slots. nextRound
 * draws the words and opens play; each change on the wheel is judged, and submitWord scores a word
 * and goes to finishRound once the slots are complete, which leads back to nextRound after a
 * pause. If the clock runs out, the whole game ends. foundWords lasts for one round, hintsLeft for
 * the whole game.
 */
#include "games/wordbuild/board/puzzle_words.hpp"

#include "games/common/letters.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int rounds = 10;
constexpr Seconds roundTime = 120s;
constexpr Seconds lastSeconds = 5s;
constexpr int hints = 3;
constexpr Score pointsALetter = 10;
constexpr Score extraWordPoints = 5;
constexpr Score roundBonus = 50;
constexpr Millis roundPause = 1500ms;
constexpr Millis missingWordsTime = 4s;

constexpr Rect levelBox = band(62, 26).centred({120, 26});
constexpr Rect slotsBox = band(94, 244, 12);
constexpr Rect stripBox = band(346, 52, 12);
constexpr Rect wheelBox = band(408, 302).centred({302, 302});
constexpr Rect controlsBox = band(654, 56, 10);

} // namespace

PuzzleWords::PuzzleWords(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, backdrop{addBackdrop(*this, colors())}, clock{addClock()},
      tfLevel{add<Pill>("tf_level", levelBox, Icon{}, buttons::badge)}, wheel{add<LetterWheel>(wheelBox, *this)},
      strip{add<TracedWordStrip>(stripBox, wheel, "Join the letters to fill the slots", "tf_current")},
      btnShuffle{add<Button>("btnShuffle", controlsBox.leftPart(controlsBox.height), buttons::glass, Icon{"shuffle"})},
      btnHint{add<Button>("btnHint", controlsBox.rightPart(controlsBox.height), buttons::glass.sized(14),
                          std::to_string(hints), Icon{"lightbulb"})},
      hintsLeft{hints} {
    setName("game6");
    addExit().onRelease([this] { handOver(); });
    addScorePill();
    wheel.onChange([this] { judgeWord(); });
    wheel.onSubmit([this] { submitWord(); });
    btnShuffle.onPress([this] {
        playSound(Sound::JokerSound2);
        wheel.shuffle();
    });
    btnHint.stackCaption();
    btnHint.onPress([this] { useHint(); });
    nextRound();
}

Clock& PuzzleWords::addClock() {
    // The member clock is not bound until this returns, so the setup goes through added. The
    // handlers may use clock, as they run later.
    auto& added = add<Clock>("tf_time", roundTime, Clock::Format::Bonus);
    added.setVisible(!getRelax());
    added.onTick([this] {
        if (clock.time() > lastSeconds) return;
        playSound(Sound::Tick);
        pop(clock);
    });
    added.onTimeUp([this] { timeUp(); });
    return added;
}

std::vector<std::string> PuzzleWords::drawWords() {
    Table choices = library().table("wordbuild/puzzle_words");
    // The first column is the round number, which nextRound has already raised. Each round needs
    // at least one row, from which the pick is made.
    std::erase_if(choices, [this](const Row& row) { return row.front() != std::to_string(round); });
    const Row& row = random().pick(choices);
    return {row.begin() + 1, row.end()};
}

void PuzzleWords::nextRound() {
    if (round == rounds) return handOver();
    // Raised before drawWords reads it, so rounds run from 1 to 10 and the test above ends the
    // game after the tenth.
    tfLevel.setText(fmt::format("ROUND {}/{}", ++round, rounds));
    pop(tfLevel);
    foundWords.clear();
    const std::vector<std::string> words = drawWords();
    slots.replace(add<WordSlots>(slotsBox, words));
    // The last word of the row supplies the wheel, so its letters must be enough to spell the
    // others.
    wheel.setLetters(words.back());
    // Set before setPlaying, which starts the clock.
    clock.set(roundTime);
    setPlaying(true);
}

void PuzzleWords::setPlaying(bool playing) {
    wheel.setOpen(playing);
    strip.setVisible(playing);
    btnShuffle.setEnabled(playing);
    btnHint.setEnabled(playing && hintsLeft > 0);
    // In relaxed play the clock is stopped either way, so the time cannot run out.
    playing && !getRelax() ? clock.start() : clock.stop();
}

WordVerdict PuzzleWords::verdict() const {
    // Asked first, because a word already found is still in the dictionary and would count again.
    if (foundWords.contains(wheel.word())) return WordVerdict::Spent;
    return checkWord(library().dictionary(), wheel.word()) ? WordVerdict::Valid : WordVerdict::NoWord;
}

Score PuzzleWords::wordValue() const {
    if (verdict() != WordVerdict::Valid) return 0;
    // A slot word of five letters is worth 50, and any other valid word 5, whatever its length.
    return slots->holds(wheel.word()) ? pointsALetter * std::ssize(wheel.word()) : extraWordPoints;
}

void PuzzleWords::judgeWord() {
    wheel.showWord(verdict());
    strip.showWord(verdict(), wordValue());
}

void PuzzleWords::submitWord() {
    const std::string word = wheel.word();
    if (verdict() != WordVerdict::Valid) {
        playSound(Sound::wrong51);
        slots->pointOut(word);
        return strip.refuse(verdict());
    }
    // Taken before the word joins foundWords, after which its verdict would be Spent and its value
    // 0.
    const Score value = wordValue();
    addScore(value);
    foundWords.insert(word);
    if (!slots->holds(word)) {
        playSound(Sound::ChainSound);
        return floatText(*this, stripBox.centre(), fmt::format("EXTRA WORD +{}", value), theme::blueTile);
    }
    playSound(Sound::Found);
    slots->fill(word, stripBox.centre());
    if (slots->isComplete()) return finishRound();
    floatPoints(*this, stripBox.centre(), value);
}

void PuzzleWords::useHint() {
    // A hint is not spent when no letter could be opened.
    if (!slots->openLetter()) return;
    playSound(Sound::HintSound);
    btnHint.setText(std::to_string(--hintsLeft));
    btnHint.setEnabled(hintsLeft > 0);
}

void PuzzleWords::finishRound() {
    setPlaying(false);
    // With 37 left on the clock the bonus is 87; relaxed play gets the plain 50.
    const Score bonus = roundBonus + (getRelax() ? 0 : clock.time().count());
    addScore(bonus);
    playSound(Sound::SuccessSound);
    for (const Color color : theme::tileColors) scatterDebris(*this, slotsBox.centre(), color);

    const std::string text = fmt::format("{} +{}", round == rounds ? "ALL SOLVED!" : "SOLVED!", bonus);
    auto& solved = add<Button>("solved", stripBox, buttons::right.sized(22), text, Icon{"check"});
    popIn(solved);
    after(roundPause, [this, &solved] {
        // The button covers the strip's place, which nextRound needs again.
        solved.remove();
        nextRound();
    });
}

void PuzzleWords::timeUp() {
    setPlaying(false);
    playSound(Sound::wrong);
    slots->showMissing();
    popIn(add<Button>("timeUp", stripBox, buttons::wrong.sized(22), "TIME'S UP!", Icon{"timer_off"}));
    // The missing words stay in view for four seconds before the game is handed over, whichever
    // round it was.
    after(missingWordsTime, [this] { handOver(); });
}

} // namespace quorbix
