/*
 * Runs a word game against a tank that fills with letters. A timer calls setLetter(), which puts a
 * tile in a free slot and raises the water; taps pass through typeLetter() to the word, and
 * submitWord() frees slots and quickens the timer. The round is handed over when a letter finds no
 * slot. Pausing leaves the timer running, but its ticks do nothing.
 */
#include "games/wordbuild/word_flood.hpp"

#include "games/common/letters.hpp"
#include "ui/effects.hpp"

namespace quorbix {

namespace {

constexpr int firstLetters = 9;
constexpr Millis firstPeriod = 1600ms;
constexpr Millis speedUp = 15ms;
/// A period of this length or less shrinks no further.
constexpr Millis fastPeriod = 800ms;
constexpr Millis noticeTime = 500ms;
constexpr Millis waterTime = 200ms;

constexpr Rect tankBox = band(128, 510, 12);
constexpr GridLayout grid{tankBox.inset(6), 5, 7};
constexpr int slotCount = grid.cols * grid.rows;
constexpr Fill waterColor{Color{0x4DB5F5}, Color{0x14549A}};

// Ten points with a last letter of 3 in a word of four give 10 + 3 + 16 = 29.
constexpr WordRules rules{
    .longest = 10,
    .retap = WordRules::Retap::ClearsWord,
    // The last letter counts twice.
    .value = [](const WordTally& word) { return word.points + word.movedPoints + word.length * word.length; },
    .mark = [](WordTile& tile, bool isChosen) { tile.setAlpha(isChosen ? 0.5 : 1); },
};

/// Returns the water, which rises behind the slots as they fill.
Card& addTank(GameClip& game) {
    addBackdrop(game, game.colors());
    auto& tank = game.add<Card>("tank", tankBox, CardStyle::flat(theme::well, 14));
    tank.clipChildren(14);
    // The water starts a full tank height down, where the clipping hides it.
    auto& water = tank.add<Card>("water", tank.bounds().moved({0, tankBox.height}), CardStyle::flat(waterColor, 0));
    for (int slot = 0; slot < slotCount; ++slot) addSocket(game, grid.box(slot).inset(1), theme::well.faded(0.5));
    return water;
}

} // namespace

WordFlood::WordFlood(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, word{library().dictionary(), rules}, water{addTank(*this)}, tiles{add("tiles")},
      wordLine{add<WordLine>()}, btnErase{addToolButton(*this, "btnErase", word_controls::left, {"delete"},
                                                        [this] { erase(); })},
      btnSubmit{addSubmitButton(*this, "btnSubmit")}, btnPause{addToolButton(*this, "btnPause", word_controls::right,
                                                                             {"pause"}, [this] { pauseGame(); })},
      tfPoints{add<FlashTag>("tf_points", tankBox.centre(), 30)}, period{firstPeriod} {
    shell.stopAllSounds();
    addExit().onRelease([this] {
        playClick();
        handOver();
    });
    addScorePill("tf_score", top_bar::middle);
    // The button is never disabled: with an invalid word it erases instead.
    btnSubmit.onPress([this] { word.isValid() ? submitWord() : erase(); });
    showWord();

    for (int slot = 0; slot < slotCount; ++slot) blocks.push_back({grid.box(slot).inset(1), {}});
    // Shuffled once for the round. Letters take the first free slot in this order, so they seem to
    // land at random.
    random().shuffle(blocks);
    for (int letter = 0; letter < firstLetters; ++letter) setLetter();
    tm = every(period, [this] { setLetter(); });
}

void WordFlood::setLetter() {
    // Keeps letters from arriving behind the pause picture.
    if (paused) return;
    const auto slot = std::ranges::find_if(blocks, [](const Slot& each) { return !each.tile; });
    // A full tank is not yet the end. After 35 letters the player can still free a slot, and the
    // next letter ends the round if none is free.
    if (slot == blocks.end()) return handOver();

    auto& tile = tiles.add<WordTile>("letter", slot->box, getLetteren(random(), BandLetter::E));
    tile.onPress([this, &tile] { typeLetter(tile); });
    popIn(tile);
    // No code here empties the slot again; the search counts on this reference reading as empty
    // once the tile is removed.
    slot->tile = tile;
    showWaterLevel();
}

void WordFlood::showWaterLevel() {
    const auto empty = std::ranges::count_if(blocks, [](const Slot& slot) { return !slot.tile; });
    // With nine of 35 slots filled, the water's top is at 510 * 26 / 35, about 379 down the tank;
    // at 0 the tank is full.
    water.tween({.y = tankBox.height * static_cast<double>(empty) / slotCount}, waterTime);
}

void WordFlood::typeLetter(WordTile& tile) {
    if (word.tap(tile) == ChosenWord::Move::Ignored) return;
    playClick();
    showWord();
}

void WordFlood::erase() {
    word.clear();
    playClick();
    showWord();
}

void WordFlood::showWord() {
    wordLine.show(word);
    setLit(btnErase, !word.isEmpty());
    setLit(btnSubmit, word.isValid());
}

void WordFlood::submitWord() {
    // The value and its text are read before clear() empties the word and gives back its tiles.
    addScore(word.value());
    tfPoints.flash(word.valueText(), noticeTime);
    for (WordTile* tile : word.clear()) {
        scatterDebris(*this, tile->centre(), theme::blueTile);
        tile->remove();
    }
    showWord();
    playSound(Sound::Closed, 3);
    // The check comes before the step, so the period can end just below the limit: 53 words bring
    // 1600 ms to 805, the 54th brings 790, and there it stays.
    if (period > fastPeriod) {
        period -= speedUp;
        tm.setPeriod(period);
    }
    // A new letter follows each word at once, besides those of the timer, so the tank can't stay
    // empty.
    setLetter();
}

void WordFlood::pauseGame() {
    playClick();
    paused = !paused;
    btnPause.setIcon({paused ? "play_arrow" : "pause"});
    // The tag for points doubles as the pause sign. hold() also stops a hiding timer left by a
    // recent word, which would otherwise take the sign away.
    paused ? tfPoints.hold("PAUSED") : tfPoints.dismiss();
    // The emptied tank shows whose game waits, as the other paused word games do.
    if (paused) {
        pausePicture = add<Picture>("mcPaused", Rect::around(tankBox.centre() - Point{0, 84}, {88, 88}), entry.picture);
    } else {
        pausePicture.remove();
    }
    // Hiding the tiles and both buttons keeps the word as it stands until play goes on.
    for (Node* node : std::initializer_list<Node*>{&tiles, &btnSubmit, &btnErase}) node->setVisible(!paused);
}

} // namespace quorbix
