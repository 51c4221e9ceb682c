/*
 * Carries a word from the first tap to the score. tapTile() offers a tile to the word, showWord()
 * redraws the bar, text and value, and submitWord() scores the word, clears it and hands its tiles
 * to wordAccepted(), where the deriving class decides what becomes of them. A tap on the bar
 * submits a valid word and clears any other, while the space key only submits.
 */
#include "games/wordbuild/word_bar_game.hpp"

#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr std::size_t longestWord = 9;
constexpr Millis shrinkTime = 300ms;
constexpr Point barCentre{200, 100};
constexpr Rect captionsBox = band(136, 28, 20);
constexpr Rect wordBox = captionsBox.leftPart(104);
constexpr Rect valueBox = captionsBox.rightPart(96);
constexpr TextStyle wordStyle{19, theme::white, Align::Left};
constexpr TextStyle valueStyle{24, theme::gold, Align::Right};

/// A tile of the word's colour multiplies all that stands before it; any other tile counts once. So the order of the
/// taps matters, and taking a tile back need not restore the value that the word had before it.
Score runningValue(const WordTally& word) {
    // A tile of another colour with 4 points turns 20 into 24 when added, and into 16 when taken
    // back.
    if (!word.movedMatches) return word.valueBefore + (word.wasAdded ? word.movedPoints : -word.movedPoints);
    // The value is worked out afresh here: 12 points at a combo of 3 give 36, whatever stood
    // before.
    if (word.wasAdded) return word.points * word.combo;
    // The combo and points are those left after the tile has gone. From 36, taking back 4 points
    // with a combo of 2 and 8 points left gives 36 - 3 * 4 - 8 = 16. The floor at 0 is needed
    // because tiles of other colours can make the subtraction exceed the value.
    return std::max<Score>(word.valueBefore - (word.combo + 1) * word.movedPoints - word.points, 0);
}

} // namespace

WordBarGame::WordBarGame(Node& parent, AppShell& appShell, WordBar::Settings barSettings,
                         decltype(WordRules::mark) markTile)
    : GameClip{parent, appShell}, word{library().dictionary(),
                                       {longestWord, WordRules::Retap::TakesBackIfLast, runningValue, markTile}},
      backdrop{addBackdrop(add("bc"), colors())}, holder{add("holder")},
      btnHide{add<Button>("btnHide", toolsBox.leftPart(word_controls::toolWidth), buttons::glass, Icon{})},
      btnSubmit{addFinishButton(*this, "btnSubmit")}, mcCombo{add<FlashTag>("mcCombo", boardBox.centre(), 26)},
      tfWord{add<Label>("tf_word", wordBox, "", wordStyle)}, tfScore{add<Label>("tf_score", valueBox, "", valueStyle)},
      mcWord{add<WordBar>(barCentre, barSettings, [this] { word.isValid() ? submitWord() : clearWord(); })},
      mcCurrent{add<FlashTag>("mcCurrent", barCentre)} {
    backdrop.parent()->onPress([this] { clearWord(); });
    addExit().onRelease([this] { handOver(); });
    addScorePill("tf_total");
    onKey([this](Key key) {
        if (key == Key::Space && word.isValid()) submitWord();
    });
}

void WordBarGame::tapTile(WordTile& tile) {
    if (word.tap(tile) == ChosenWord::Move::Ignored) return;
    playSound(Sound::clickSound);
    mcCurrent.dismiss();
    showWord();
}

void WordBarGame::clearWord() {
    word.clear();
    showWord();
}

void WordBarGame::showWord() {
    mcWord.show(word);
    tfWord.setText(word.text());
    tfScore.setText(word.value() > 0 ? word.valueText() : "");
    // Comes last, so that an override finds the bar and labels up to date.
    wordChanged();
}

void WordBarGame::submitWord() {
    // Value, combo and tiles are copied before clearWord() empties the word, because
    // wordAccepted() needs them after the tiles have been freed.
    const Score value = word.value();
    const int combo = word.combo();
    const std::vector<WordTile*> tiles = word.tiles();
    addScore(value);
    mcCurrent.flash(fmt::format("+{}", value));
    clearWord();
    wordAccepted(tiles, combo, value);
}

void WordBarGame::shrinkAway(WordTile& tile) {
    tile.setName("gone");
    // The empty action replaces the old one, so a shrinking tile can't be chosen again.
    tile.onPress([] {});
    tile.tween({.scale = 0}, shrinkTime, Ease::Linear, [&tile] { tile.remove(); });
}

void WordBarGame::showPoints(bool shown) {
    showsPoints = shown;
    btnHide.setIcon({shown ? "visibility" : "visibility_off"});
    btnHide.setLook(shown ? "shown" : "hidden");
    // The cast throws if a child of the holder is not a WordTile, so effects and other nodes must
    // go elsewhere.
    for (const auto& tile : holder.children()) dynamic_cast<WordTile&>(*tile).showPoints(shown);
}

void WordBarGame::celebrateClearance(Score bonus) {
    addScore(bonus);
    mcCombo.setLook("complete");
    // Held without a timer, so the tag stays until it is dismissed or flashed anew.
    mcCombo.hold(fmt::format("COMPLETE! +{}", bonus));
    scatterDebris(*this, mcCombo.centre(), "⭐", 10);
}

} // namespace quorbix
