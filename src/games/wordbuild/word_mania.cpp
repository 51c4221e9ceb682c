/*
 * Plays levels on a grid of 25 coloured tiles against a clock. Taps change the word, and showWord
 * then redraws all that depends on it; submitWord scores the word, passes its tiles to useTile and
 * starts the next level once no tile has a colour left. Each level puts a new board node in place
 * of the old one, while the score, the found words, the refreshes and the time limit carry over.
 * The round ends when the clock reaches zero or the player leaves or finishes.
 */
#include "games/wordbuild/word_mania.hpp"

#include "games/common/letters.hpp"
#include "ui/banners.hpp"
#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Seconds firstLimit = 120s;
constexpr Seconds lostTileCost = 2s;
constexpr Seconds refreshCost = 5s;
constexpr Seconds lastSeconds = 5s;
constexpr int refreshesAGame = 2;
constexpr Score pointsASecond = 10;
constexpr Millis bannerTime = 1200ms;

constexpr double tileScale = 0.899;
constexpr double chosenScale = 0.5;
constexpr std::array suits{TileSuit::Yellow, TileSuit::Green, TileSuit::Blue, TileSuit::White};
constexpr Color usedColor{0x7A1F28};

constexpr Rect countsBox = band(62, 28, 20);
constexpr Rect lineBox = band(94, 56, 12);
constexpr GridLayout grid{band(160, 422, 10), 5, 5};
constexpr int tileCount = grid.cols * grid.rows;
constexpr Rect toolsBox = band(592, 46, 12);

/// One of the three texts that share the line above the word.
Label& addCount(Node& parent, std::string name, std::size_t third, TextStyle style) {
    return parent.add<Label>(std::move(name), rowOf(3, countsBox, 6).at(third), "", style);
}

// Besides serving as the word's mark, this gives a new tile its first look in startLevel, so both
// states must be set in full here.
void markTile(WordTile& tile, bool isChosen) {
    tile.setScale(isChosen ? chosenScale : tileScale);
    tile.showPoints(!isChosen);
}

// Colour counts here, not length: 9 points with a combo of 3 are worth 27.
constexpr WordRules rules{
    .longest = 10,
    .retap = WordRules::Retap::TakesBackIfLast,
    .value = [](const WordTally& word) { return word.points * word.combo; },
    .mark = markTile,
};

/// A tile loses its colour with its first word.
bool isUsed(const WordTile* tile) { return tile->suit() == TileSuit::None; }

// The suits dealt here do not include pink, so the default serves white tiles. Red stands for a
// letter whose tile has been used before.
Color inkOf(TileSuit suit) {
    switch (suit) {
    case TileSuit::Yellow: return {0xFFCC00};
    case TileSuit::Green: return {0xBBF900};
    case TileSuit::Blue: return {0x00CCFF};
    case TileSuit::None: return {0xFF0000};
    default: return theme::white;
    }
}

} // namespace

WordMania::WordMania(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, word{library().dictionary(), rules}, backdrop{addBackdrop(*this, colors())},
      clock{add<Clock>("tf_time", firstLimit)},
      tfLevel{addCount(*this, "tf_level", 0, {19, theme::white, Align::Left})}, tfCombo{addCount(*this, "tf_combo", 1,
                                                                                                 {19, theme::gold})},
      tfCount{addCount(*this, "tf_count", 2, {19, theme::white, Align::Right})}, wordLine{add<WordLine>(lineBox)},
      btnSubmit{addSubmitButton(*this, "btnSubmit")}, info{btnSubmit.add<FlashTag>("info", btnSubmit.face().centre(),
                                                                                   22)},
      btnRefresh{add<Button>("btnRefresh", rowOf(3, toolsBox, 8)[0], buttons::glass.sized(16), "", Icon{"refresh"})},
      refreshes{refreshesAGame}, origLimit{firstLimit} {
    // Dark enough for the colours of all the letters.
    wordLine.setCardStyle(CardStyle::flat(theme::ink.darker(0.4)));
    // The sockets lie on the backdrop, not on the board, so they are made once and stay from level
    // to level.
    for (int i = 0; i < tileCount; ++i) addSocket(backdrop, grid.box(i).inset(1), theme::well.faded(0.6));
    clock.setVisible(!getRelax());
    addScorePill();
    addButtons();
    startLevel();
}

void WordMania::addButtons() {
    addExit().onRelease([this] { handOver(); });
    addToolButton(*this, "btnBack2", word_controls::left, {"delete"}, [this] { eraseAll(); });
    addToolButton(*this, "btnBack", word_controls::right, {"backspace"}, [this] { eraseLast(); });
    btnSubmit.onPress([this] { submitWord(); });

    const std::vector<Rect> places = rowOf(3, toolsBox, 8);
    const ButtonStyle style = buttons::glass.sized(16);
    btnRefresh.nameCaption("tf_count");
    btnRefresh.onPress([this] { refreshLetters(); });
    add<Button>("btnPause", places[1], style, "PAUSE", Icon{"pause"}).onPress([this] { pauseGame(); });
    add<Button>("btnEnd", places[2], style, "FINISH", Icon{"flag"}).onRelease([this] { handOver(); });
}

// The word must be empty by now, since it would otherwise hold tiles of the board that is
// replaced. submitWord clears it before it gets here.
void WordMania::startLevel() {
    board.replace(add("board"));
    letters.clear();
    for (int i = 0; i < tileCount; ++i) {
        const char letter = getLetteren(random(), BandLetter::E);
        // The box is larger than its cell because the tile is drawn at tileScale: a cell 80 wide
        // gives a tile of 86, shown about 77 wide.
        auto& tile = board->add<WordTile>("letter", grid.box(i).inset(-3), letter, random().pick(suits));
        markTile(tile, false);
        tile.onPress([this, &tile] { typeLetter(tile); });
        letters.push_back(&tile);
    }
    clock.set(origLimit);
    // The timer hangs on the board, so it goes with the level. On the clip itself, each level
    // would add one more countdown.
    if (!getRelax()) board->every(1s, [this] { countdown(); });
    showWord();
    showCounts();
    playSound(Sound::Ding, 1, 0, 20ms);
    banner.replace(add<RoundBanner>(fmt::format("LEVEL {}\n{} SECONDS", level, origLimit.count()), bannerTime));
    banner->setName("mcLevel");
}

void WordMania::typeLetter(WordTile& tile) {
    if (word.isFull()) return;
    playSound(word.tap(tile) == ChosenWord::Move::TakenBack ? Sound::EraseSound : Sound::clickSound);
    showWord();
}

void WordMania::eraseLast() {
    if (word.takeBackLast()) playSound(Sound::EraseSound);
    showWord();
}

void WordMania::eraseAll() {
    if (!word.clear().empty()) playSound(Sound::EraseSound);
    showWord();
}

void WordMania::showWord() {
    std::vector<ColorSpan> inks;
    // Each tile colours one letter. The size is read before the new span is added, so the first
    // tile covers 0 to 1 and the second 1 to 2.
    for (const WordTile* tile : word.tiles()) inks.push_back({inks.size(), inks.size() + 1, inkOf(tile->suit())});
    wordLine.setWord(word.text(), std::move(inks));
    wordLine.tfCurrent.setText(word.valueText());
    tfCombo.setText(word.combo() > 1 ? fmt::format("{}X COMBO", word.combo()) : "");
    setLit(btnSubmit, word.isValid());
    foundWords.contains(word.text()) ? info.hold("ALREADY USED") : info.dismiss();
}

void WordMania::submitWord() {
    if (!word.isValid()) return;
    // One insert both looks the word up and records it. A word found in an earlier level is
    // refused too, as the set is not emptied between levels.
    if (!foundWords.insert(word.text()).second) return eraseAll();

    addScore(word.value());
    // The value flies off as a copy of tfCurrent, so this has to come before showWord writes the
    // value of the emptied word there.
    sendOffCopy(wordLine.tfCurrent, "sentPoints", {.x = 30 - lineBox.x}, 200ms);
    for (WordTile* tile : word.clear()) useTile(*tile);
    showWord();
    showCounts();
    // Tiles hidden after a second use have no suit either, so they do not hold up the end of the
    // level. With 37 seconds left the bonus is 370.
    if (std::ranges::all_of(letters, isUsed)) {
        const Score bonus = clock.time().count() * pointsASecond;
        addScore(bonus);
        floatPoints(*this, lineBox.centre(), bonus);
        ++level;
        startLevel();
    }
    playSound(Sound::Closed, 3, 0, 20ms);
}

// The first word takes a tile's colour, the second takes the tile away and shortens the limit. The
// running clock is not touched: three second uses turn a limit of 120 seconds into 114 from the
// next level on.
void WordMania::useTile(WordTile& tile) {
    scatterDebris(*this, tile.centre(), isUsed(&tile) ? usedColor : colorOf(tile.suit()), 4);
    if (isUsed(&tile)) {
        origLimit = std::max(origLimit - lostTileCost, 0s);
        tile.hide();
        return;
    }
    // setSuit must come first, because it sets the look and the colour of the suit and would undo
    // the two lines below.
    tile.setSuit(TileSuit::None);
    tile.setColor(usedColor);
    tile.setLook("dead");
}

void WordMania::refreshLetters() {
    // The word is emptied first, so that no chosen tile changes its letter while it is part of a
    // word.
    eraseAll();
    for (WordTile* tile : letters) tile->setLetter(getLetteren(random(), BandLetter::E));
    --refreshes;
    showCounts();
    playSound(Sound::EraseSound);
    clock.extend(-refreshCost);
    if (clock.time() <= 0s) return handOver();
    if (clock.time() <= lastSeconds) playSound(Sound::Tick, 3);
}

void WordMania::showCounts() {
    tfLevel.setText(fmt::format("LEVEL: {}", level));
    tfCount.setText(fmt::format("WORDS: {}", foundWords.size()));
    btnRefresh.setText(fmt::format("{}X", refreshes));
    // At zero the button goes, which keeps refreshLetters from counting below it.
    btnRefresh.setVisible(refreshes > 0);
}

void WordMania::countdown() {
    // While the pause overlay is up, the timer still fires but takes no time.
    if (mcEnd) return;
    clock.extend(-1s);
    if (clock.time() <= lastSeconds) playSound(Sound::Tick, 3);
    if (clock.time() <= 0s) handOver();
}

void WordMania::pauseGame() {
    // The overlay covers the letters as well as the controls, so the board can't be studied while
    // the clock stands.
    const Rect place = grid.area.united(word_controls::row).inset(-1);
    auto& overlay = add<Card>("mcEnd", place, CardStyle::flat(theme::paper));
    const Rect middle = overlay.bounds().centred({260, 210});
    overlay.add<Picture>("picture", middle.topPart(68), entry.picture);
    overlay.add<Label>("title", middle.centred({middle.width, 40}), "PAUSED", TextStyle{26});
    overlay.add<Button>("resume", middle.bottomPart(56), buttons::primary.sized(20), "RESUME", Icon{"play_arrow"});
    // The whole overlay takes the press, so a tap beside the resume button also goes on with the
    // game.
    overlay.onPress([&overlay] { overlay.remove(); });
    mcEnd = overlay;
}

} // namespace quorbix
