#include "games/wordbuild/rack_game.hpp"

#include "games/wordbuild/word_tile.hpp"
#include "games/wordbuild/word_controls.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Seconds lastSeconds = 5s;
constexpr Millis flightTime = 150ms;

Label& addWordList(Node& parent, Rect box) {
    auto& card = parent.add<Card>("words", box, CardStyle::flat(theme::well));
    return card.add<Label>("tf_words", card.bounds().inset(14, 18), "Your words will be listed here",
                           TextStyle::sentence(16, theme::white));
}

} // namespace

RackGame::RackGame(Node& parent, AppShell& appShell, Settings rackSettings)
    : GameClip{parent, appShell}, settings{std::move(rackSettings)}, backdrop{addBackdrop(*this, colors())},
      clock{add<Clock>("tf_limit", settings.time, settings.clockFormat)}, tfWords{addWordList(*this,
                                                                                              settings.wordsBox)},
      tfFound{
          add<Pill>("tf_found", Rect::around({200, settings.wordsBox.y}, {76, 26}), Icon{"done_all"}, buttons::badge)},
      tfCurrent{add<Label>("tf_current", band(settings.wordsBox.bottom() + 8, 40), "", TextStyle{28, theme::gold})},
      rack{add<LetterRack>(randomLetters(random(), settings.deal), settings.layout)}, controls{add("controls")},
      mcTick{addSubmitButton(controls, "mcTick")}, btnShuffle{controls.add<Button>("btnShuffle", word_controls::right,
                                                                                   buttons::glass, Icon{"shuffle"})} {
    addScorePill();
    addToolButton(controls, "btnErase", word_controls::left, {"backspace"}, [this] { eraseWord(); });
    mcTick.onPress([this] { submitWord(); });
    setTick(false);
    tfFound.setNumber(0);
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
    const auto isOnSlotRow = [this, &tile] { return std::abs(tile.centre().y - rack.slot(0).centre().y) < 1; };
    tile.onEnter([&cross, isOnSlotRow] {
        cross.setVisible(isOnSlotRow());
        // A touch that took the tile back may still be resting on its way.
        cross.after(flightTime, [&cross, isOnSlotRow] { cross.setVisible(cross.isVisible() && isOnSlotRow()); });
    });
    tile.onLeave([&cross] { cross.hide(); });
}

void RackGame::startClock() {
    if (!getRelax()) clock.start();
}

void RackGame::tileMoved(LetterRack::Move move) {
    move == LetterRack::Move::Added ? playSound(settings.addSound)
                                    : playSound(Sound::PlaceSound, 1, 0, placeSoundStart);
    if (move != LetterRack::Move::SentHome) judgeWord();
}

bool RackGame::wasFound() const { return std::ranges::count(foundWords, rack.word()) > 0; }

bool RackGame::isNewWord() const { return checkWord(library().dictionary(), rack.word()) && !wasFound(); }

Score RackGame::wordScore() const {
    const std::string word = rack.word();
    return sumOfPoints(word) + settings.lengthPoints(std::ssize(word));
}

void RackGame::judgeWord() {
    tfCurrent.setText(rack.word().empty() ? "" : fmt::format("+{}", wordScore()));
    setTick(isNewWord());
    wordJudged();
}

void RackGame::setTick(bool isLit) {
    mcTick.setTouchable(isLit);
    setLit(mcTick, isLit, settings.dimTick);
}

void RackGame::acceptWord() {
    addScore(wordScore());
    foundWords.push_back(rack.word());
    tfFound.setNumber(std::ssize(foundWords));
    const auto newest = foundWords.rbegin();
    const auto listed = std::min(settings.wordsListed, std::ssize(foundWords));
    tfWords.setText(fmt::format("{}", fmt::join(newest, newest + listed, "   ")));
}

void RackGame::eraseWord() {
    if (!rack.word().empty()) playSound(Sound::PlaceSound, 1, 0, placeSoundStart);
    rack.eraseWord();
    judgeWord();
}

} // namespace quorbix
