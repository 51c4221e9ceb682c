#include "games/wordbuild/word_master.hpp"

#include "ui/banners.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

namespace quorbix {

namespace {

constexpr Seconds timeForAWord = 3s;
constexpr StartCountdown::Timing countIn{{25ms, 600ms, 1200ms}, 1850ms};

constexpr Rect trayBox = band(262, 68, 6);
constexpr Rect verdictBox = band(352, 52).centred({220, 52});
constexpr GridLayout homesGrid{band(446, 166, 10), 5, 2};

} // namespace

RackGame::Settings WordMaster::rules() {
    Settings master{.deal = {.letters = 10, .leastVowels = 3, .mostVowels = 4},
                    .time = 90s,
                    .clockFormat = Clock::Format::Plain,
                    .lengthPoints = [](Score length) { return length * (length + 1); },
                    .addSound = Sound::clickSound,
                    .dimTick = 0.5,
                    .wordsBox = band(92, 116, 12),
                    .wordsListed = 14};
    for (int i = 0; i < master.deal.letters; ++i) master.layout.homes.push_back(homesGrid.box(i).inset(1.5));
    master.layout.slots = centredRow(longestWord, homesGrid.cellSize(), trayBox.inset(6), 0);
    return master;
}

WordMaster::WordMaster(Node& parent, AppShell& appShell) : RackGame{parent, appShell, rules()} {
    backdrop.add<Card>("tray", trayBox, CardStyle::flat(theme::well, 14));
    for (std::size_t slot = 0; slot < longestWord; ++slot) rack.slot(slot).hide();
    addExit().onRelease([this] {
        playSound(Sound::clickSound);
        handOver();
    });
    btnShuffle.onPress([this] { rack.shuffle(); });
    clock.onTimeUp([this] {
        if (isNewWord()) submitWord();
        handOver();
    });

    rack.setTouchable(false);
    controls.setTouchable(false);
    btnShuffle.setEnabled(false);
    add<StartCountdown>(
        verdictBox.centre() + Point{0, 8}, countIn, [this] { playSound(Sound::Tick); }, [this] { initGame(); });
}

void WordMaster::initGame() {
    rack.setTouchable(true);
    controls.setTouchable(true);
    btnShuffle.setEnabled(true);
    playSound(Sound::Ding);
    startClock();
}

void WordMaster::wordJudged() {
    verdict.remove();
    if (isNewWord()) {
        verdict = add<Button>("cc", verdictBox, buttons::right, rack.word(), Icon{"check"});
        verdict->onPress([this] { submitWord(); });
    } else if (wasFound()) {
        verdict = add<Button>("found", verdictBox, buttons::pill.sized(16), "ALREADY FOUND");
    }
}

void WordMaster::submitWord() {
    playSound(Sound::Closed, 3);
    floatPoints(*this, tfCurrent.centre(), wordScore());
    acceptWord();
    clock.extend(timeForAWord);
    eraseWord();
}

} // namespace quorbix
