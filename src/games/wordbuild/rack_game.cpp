/*
 * Moves on the rack drive the round: tileMoved() plays a sound and has judgeWord() show the value,
 * light the tick for a new valid word and inform the derived game through wordJudged(). The
 * derived game decides in submitWord() what a press on the tick does, and can use acceptWord() to
 * score and list the word. The constructor only sets up the clock; it runs once startClock() is
 * called. The list of found words also serves as the memory that keeps a word from counting twice.
 */
#include "games/wordbuild/rack_game.hpp"

#include "games/wordbuild/word_controls.hpp"
#include "games/wordbuild/word_tile.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Seconds lastSeconds = 5s;
constexpr Millis flightTime = 150ms;
constexpr Rect wordsBox = band(68, 204, 12);
constexpr Rect valueBox = band(278, 38);

} // namespace

RackGame::RackGame(Node& parent, AppShell& appShell, Settings rackSettings)
    : GameClip{parent, appShell}, settings{std::move(rackSettings)}, backdrop{addBackdrop(*this, colors())},
      clock{add<Clock>("tf_limit", settings.time, settings.clockFormat)},
      foundWords{add<FoundWords>(wordsBox, entry.picture)}, tfCurrent{add<Label>("tf_current", valueBox, "",
                                                                                 TextStyle{28, theme::gold})},
      rack{add<LetterRack>(randomLetters(random(), settings.deal), settings.layout)}, controls{add("controls")},
      mcTick{addSubmitButton(controls, "mcTick")}, btnShuffle{addToolButton(controls, "btnShuffle",
                                                                            word_controls::right, {"shuffle"},
                                                                            [this] { shuffle(); })} {
    addScorePill();
    addToolButton(controls, "btnErase", word_controls::left, {"delete"}, [this] { eraseWord(); });
    mcTick.onPress([this] { submitWord(); });
    // No word is laid yet, so the tick starts dark. judgeWord() cannot be used for this, as it
    // calls wordJudged(), which is pure virtual and has no derived object to run on yet.
    setTick(false);
    clock.setVisible(!getRelax());
    clock.onTick([this] {
        if (clock.time() <= lastSeconds) playSound(Sound::Tick);
    });
    rack.onMove([this](LetterRack::Move move) { tileMoved(move); });
    for (std::size_t number = 0; number < rack.size(); ++number) addCross(number);
}

void RackGame::addCross(std::size_t tileNumber) {
    Tile& tile = rack.tile(tileNumber);
    Node& cross = addTakeBackCross(tile, tile.face().centre(), tile.box().width * 0.6);
    // Only heights are compared, with less than 1 unit of tolerance, so slot 0 can stand for all
    // slots as long as they share one row.
    const auto isOnSlotRow = [this, &tile] { return std::abs(tile.centre().y - rack.slot(0).centre().y) < 1; };
    tile.onEnter([&cross, isOnSlotRow] {
        cross.setVisible(isOnSlotRow());
        // A touch that took the tile back may still be resting on its way.
        cross.after(flightTime, [&cross, isOnSlotRow] { cross.setVisible(cross.isVisible() && isOnSlotRow()); });
    });
    tile.onLeave([&cross] { cross.hide(); });
}

void RackGame::startClock() {
    // In relaxed play the clock is hidden and is not started here, so it puts no limit on the
    // round.
    if (!getRelax()) clock.start();
}

void RackGame::tileMoved(LetterRack::Move move) {
    move == LetterRack::Move::Added ? playSound(settings.addSound)
                                    : playSound(Sound::PlaceSound, 1, 0, placeSoundStart);
    // Tiles that are sent home are not judged one by one; eraseWord() judges once, after the rack
    // has been emptied.
    if (move != LetterRack::Move::SentHome) judgeWord();
}

bool RackGame::wasFound() const { return foundWords.contains(rack.word()); }

bool RackGame::isNewWord() const { return checkWord(library().dictionary(), rack.word()) && !wasFound(); }

Score RackGame::wordScore() const {
    const std::string word = rack.word();
    // If the letters add up to 9 and lengthPoints gives 4 for this length, the word scores 13.
    return sumOfPoints(word) + settings.lengthPoints(std::ssize(word));
}

void RackGame::judgeWord() {
    tfCurrent.setText(rack.word().empty() ? "" : fmt::format("+{}", wordScore()));
    setTick(isNewWord());
    wordJudged();
}

void RackGame::setTick(bool isLit) {
    // Touch and light change together, which keeps a press from submitting a word that is invalid
    // or already found.
    mcTick.setTouchable(isLit);
    setLit(mcTick, isLit, settings.dimTick);
}

void RackGame::acceptWord() {
    addScore(wordScore());
    // From here on the word counts as found, but the tick keeps its state until judgeWord() or
    // setTick() runs again.
    foundWords.append(rack.word(), wordScore());
}

void RackGame::eraseWord() {
    // The word is checked before it is erased, so an empty rack makes no sound.
    if (!rack.word().empty()) playSound(Sound::PlaceSound, 1, 0, placeSoundStart);
    rack.eraseWord();
    judgeWord();
}

} // namespace quorbix
