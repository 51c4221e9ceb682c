#include "games/wordbuild/word_master.hpp"

#include "games/common/letters.hpp"
#include "ui/banners.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr DealRules deal{.letters = 10, .leastVowels = 3, .mostVowels = 4};
constexpr int longestWord = 8;
constexpr Seconds roundTime = 90s;
constexpr Seconds timeForAWord = 3s;
constexpr Seconds lastSeconds = 5s;
constexpr StartCountdown::Timing countIn{{25ms, 600ms, 1200ms}, 1850ms};

constexpr Rect wordsBox = band(92, 104, 12);
constexpr Rect slotsBox = band(250, 56, 8);
constexpr Rect verdictBox = band(330, 52).centred({220, 52});
constexpr GridLayout homesGrid{band(420, 166, 10), 5, 2};
constexpr Rect controlsBox = band(630, 68);

LetterRack::Layout rackLayout() {
    LetterRack::Layout layout;
    for (int i = 0; i < deal.letters; ++i) layout.homes.push_back(homesGrid.box(i).inset(1.5));
    layout.slots = centredRow(longestWord, homesGrid.cellSize(), slotsBox, 0);
    return layout;
}

Label& addWordList(Node& parent) {
    auto& card = parent.add<Card>("words", wordsBox, CardStyle::flat(theme::well));
    return card.add<Label>("tf_words", card.bounds().inset(14, 18), "Your words will be listed here",
                           TextStyle::sentence(16, theme::white));
}

} // namespace

WordMaster::WordMaster(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, backdrop{addBackdrop(*this, colors())}, clock{add<Clock>("tf_limit", roundTime)},
      tfWords{addWordList(*this)}, tfFound{add<Pill>("tf_found", Rect::around({200, wordsBox.y}, {76, 26}),
                                                     Icon{"done_all"}, buttons::badge)},
      tfCurrent{add<Label>("tf_current", band(206, 40), "", TextStyle{28, theme::gold})},
      rack{add<LetterRack>(randomLetters(random(), deal), rackLayout())}, controls{add("controls")} {
    addExit().onRelease([this] {
        playSound(Sound::clickSound);
        handOver();
    });
    addScorePill();
    addControls();
    tfFound.setNumber(0);
    clock.setVisible(!getRelax());
    clock.onTick([this] { countdown(); });
    rack.onMove([this](LetterRack::Move move) { tileMoved(move); });

    rack.setTouchable(false);
    controls.setTouchable(false);
    add<StartCountdown>(
        verdictBox.centre(), countIn, [this] { playSound(Sound::Tick); }, [this] { initGame(); });
}

void WordMaster::addControls() {
    constexpr double side = 64;
    controls.add<Button>("btnErase", controlsBox.leftPart(side), buttons::glass, Icon{"backspace"}).onPress([this] {
        eraseWord();
    });

    mcTick = controls.add<Button>("mcTick", controlsBox.inset(side + theme::gap, 0), buttons::primary, "SUBMIT",
                                  Icon{"check"});
    mcTick->onPress([this] { submitWord(); });
    mcTick->setEnabled(false);

    btnShuffle = controls.add<Button>("btnShuffle", controlsBox.rightPart(side), buttons::glass, Icon{"shuffle"});
    btnShuffle->onPress([this] { rack.shuffle(); });
    btnShuffle->setEnabled(false);
}

void WordMaster::initGame() {
    rack.setTouchable(true);
    controls.setTouchable(true);
    btnShuffle->setEnabled(true);
    playSound(Sound::Ding);
    if (!getRelax()) clock.start();
}

void WordMaster::tileMoved(LetterRack::Move move) {
    if (move == LetterRack::Move::Added) {
        playSound(Sound::clickSound);
    } else {
        playSound(Sound::PlaceSound, 1, 0, 100ms);
    }
    judgeWord();
}

bool WordMaster::wasFound() const { return std::ranges::count(foundWords, rack.word()) > 0; }

bool WordMaster::isNewWord() const { return checkWord(library().dictionary(), rack.word()) && !wasFound(); }

Score WordMaster::wordScore() const {
    const std::string word = rack.word();
    return sumOfPoints(word) + std::ssize(word) * (std::ssize(word) + 1);
}

void WordMaster::judgeWord() {
    tfCurrent.setText(rack.word().empty() ? "" : fmt::format("+{}", wordScore()));
    mcTick->setEnabled(isNewWord());
    verdict.remove();
    if (isNewWord()) {
        verdict = add<Button>("cc", verdictBox, buttons::right, rack.word(), Icon{"check"});
        verdict->onPress([this] { submitWord(); });
    } else if (wasFound()) {
        verdict = add<Button>("found", verdictBox, buttons::pill.sized(16), "ALREADY FOUND");
    }
}

void WordMaster::submitWord() {
    if (!isNewWord()) return;
    playSound(Sound::Closed, 3);
    addScore(wordScore());
    floatPoints(*this, tfCurrent.centre(), wordScore());
    clock.extend(timeForAWord);

    foundWords.push_back(rack.word());
    tfFound.setNumber(std::ssize(foundWords));
    constexpr std::ptrdiff_t listed = 14;
    const auto newest = foundWords.rbegin();
    tfWords.setText(fmt::format("{}", fmt::join(newest, newest + std::min(listed, std::ssize(foundWords)), "   ")));
    eraseWord();
}

void WordMaster::eraseWord() {
    if (!rack.word().empty()) playSound(Sound::PlaceSound, 1, 0, 100ms);
    rack.eraseWord();
    judgeWord();
}

void WordMaster::countdown() {
    if (clock.time() <= lastSeconds) playSound(Sound::Tick);
    if (clock.time() > 0s) return;
    submitWord();
    handOver();
}

} // namespace quorbix
