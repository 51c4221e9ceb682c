/*
 * Sets up a rack of ten letters and runs it against a clock that each new word extends. Touch
 * stays locked during a count-in, whose end calls initGame to open the rack and start the clock.
 * From then on wordJudged turns the state of the word into a verdict button, and pressing that
 * button for a new word leads to submitWord.
 */
#include "games/wordbuild/word_master.hpp"

#include "ui/banners.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

namespace quorbix {

namespace {

constexpr Seconds timeForAWord = 3s;
constexpr StartCountdown::Timing countIn{{0ms, 575ms, 1175ms}, 1825ms};

constexpr Rect trayBox = band(320, 66, 12);
constexpr Rect verdictBox = band(396, 48).centred({220, 48});
constexpr GridLayout homesGrid{band(456, 178, 9), 5, 2};

/// Returns the prompt that lies in it while no tile does.
Label& addTray(Node& parent) {
    auto& tray = parent.add<Card>("tray", trayBox, CardStyle::flat(theme::well, 14));
    return tray.add<Label>("prompt", tray.bounds(), "", TextStyle::sentence(16, theme::white));
}

} // namespace

// It is static because its result is needed to construct the base class. Length pays more than
// evenly: five letters give 5 * 6 = 30, six give 42.
RackGame::Settings WordMaster::rules() {
    Settings master{.deal = {.letters = 10, .leastVowels = 3, .mostVowels = 4},
                    .time = 90s,
                    .clockFormat = Clock::Format::Plain,
                    .lengthPoints = [](Score length) { return length * (length + 1); },
                    .addSound = Sound::clickSound,
                    .dimTick = 0.5};
    // Each dealt letter needs a home, so the 5 by 2 grid has to hold at least as many cells as the
    // deal has letters.
    for (int i = 0; i < master.deal.letters; ++i) master.layout.homes.push_back(homesGrid.box(i).inset(1.5));
    master.layout.slots = centredRow(longestWord, homesGrid.cellSize(), trayBox.inset(4), 0);
    return master;
}

WordMaster::WordMaster(Node& parent, AppShell& appShell)
    : RackGame{parent, appShell, rules()}, prompt{addTray(backdrop)} {
    for (std::size_t slot = 0; slot < longestWord; ++slot) rack.slot(slot).hide();
    addExit().onRelease([this] {
        playSound(Sound::clickSound);
        handOver();
    });
    clock.onTimeUp([this] {
        // A new word that still lies on the slots when time runs out is counted before the round
        // ends.
        if (isNewWord()) submitWord();
        handOver();
    });

    rack.setTouchable(false);
    controls.setTouchable(false);
    btnShuffle.setEnabled(false);
    add<StartCountdown>(
        trayBox.centre(), countIn, [this] { playSound(Sound::Tick); }, [this] { initGame(); });
}

void WordMaster::initGame() {
    rack.setTouchable(true);
    controls.setTouchable(true);
    btnShuffle.setEnabled(true);
    prompt.setText("Tap tiles to lay a word");
    playSound(Sound::Ding);
    startClock();
}

void WordMaster::wordJudged() {
    prompt.setVisible(rack.word().empty());
    // The verdict is made anew each time, as it shows the word itself. A word that is neither new
    // nor found gets none.
    verdict.remove();
    if (isNewWord()) {
        verdict = add<Button>("cc", verdictBox, buttons::right, rack.word(), Icon{"check"});
        verdict->onPress([this] { submitWord(); });
    } else if (wasFound()) {
        verdict = add<Button>("found", verdictBox, buttons::pill.sized(16), "ALREADY FOUND");
    }
}

// The score is read and the word accepted while its tiles still lie on the slots, so eraseWord has
// to come last. Both calls in this class are made only for a new word.
void WordMaster::submitWord() {
    playSound(Sound::Closed, 3);
    floatPoints(*this, trayBox.centre(), wordScore());
    acceptWord();
    clock.extend(timeForAWord);
    eraseWord();
}

} // namespace quorbix
