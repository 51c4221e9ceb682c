/*
 * Runs a word game in which the player first places a cage on the grid and then spells with the
 * tiles inside it. The grid reports through three handlers: a fixed cage refreshes the prompt, a
 * tile pressed inside goes to writeChar(), and a tap outside erases. Each path ends in showWord(),
 * which also decides whether the word can be submitted. Submitting scores the word, releases the
 * cage and then retires or renews its tiles.
 */
#include "games/wordbuild/word_cage.hpp"

#include "ui/panel.hpp"

namespace quorbix {

namespace {

/// From this length on, the tiles of a word get new letters and stay.
constexpr std::size_t renewingLength = 5;
constexpr Millis settleTime = 600ms;
constexpr double bonusRise = 100;

constexpr Rect lineBox = band(62, 42, 25);
constexpr Point gridOrigin{25, 109};
constexpr Rect controlsBox = band(665, 48, 25);

/// 20 for the fourth letter, 30 for the fifth and so on.
constexpr Score lengthBonus(Score length) { return length > 3 ? 5 * length * (length - 3) : 0; }

// A valid word of five letters with 12 points is worth 12 + 5 * 5 * 2 = 62.
constexpr WordRules rules{
    .longest = 9,
    .retap = WordRules::Retap::ClearsWord,
    .value = [](const WordTally& word) { return word.points + lengthBonus(word.length); },
    .mark = CageGrid::mark,
};

} // namespace

WordCage::WordCage(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, word{library().dictionary(), rules}, backdrop{addBackdrop(*this, colors())},
      wordLine{add<WordLine>(lineBox)},
      holder{add<CageGrid>(gridOrigin, CageGrid::Handlers{.cageFixed = [this] { cageFixed(); },
                                                          .pressedInside = [this](WordTile& tile) { writeChar(tile); },
                                                          .tappedOutside = [this] { erase(); }})},
      btnSubmit{
          addSubmitButton(*this, "btnSubmit", controlsBox.rightPart(controlsBox.width - word_controls::toolStep))},
      mcAdd{add<FlashTag>("mcAdd", holder.centre(), 30)} {
    wordLine.tfWord.setName("tf_res");
    wordLine.tfCurrent.setName("tf_tempscore");
    addScorePill();
    addButtons();
    holder.raise(); // its preview reaches over the top bar
    showWord();
    // Keeps the grid from taking touches for the first 600 ms, while the curtain fades.
    allowSoon();
    openCurtain(*this);
}

void WordCage::addButtons() {
    addExit().onRelease([this] {
        playSound(Sound::clickSound);
        leaveToMenu();
    });
    // This button takes the left 56 of the row and the submit button starts 64 in, which leaves a
    // gap of 8.
    addToolButton(*this, "btnErase", controlsBox.leftPart(word_controls::toolWidth), {"delete"}, [this] { erase(); });
    btnSubmit.onPress([this] { submitWord(); });

    auto& btnScore = addFinishButton(*this, "btnScore");
    btnScore.onPress([this] { askToEnd(); });
    // The hint borrows the word line while the pointer is over the button; showWord() puts the
    // word back.
    btnScore.onEnter([this] { wordLine.setWord("SUBMIT SCORE!"); });
    btnScore.onLeave([this] { showWord(); });
}

void WordCage::allowSoon() {
    holder.setTouchable(false);
    // An earlier timer is stopped first, or it could open the grid before the new wait is over.
    allowing.stop();
    allowing = after(settleTime, [this] { holder.setTouchable(true); });
}

void WordCage::cageFixed() {
    playSound(Sound::clickSound);
    showWord();
}

void WordCage::writeChar(WordTile& tile) {
    if (word.tap(tile) == ChosenWord::Move::Added) {
        playSound(Sound::clickSound);
        const Score length = std::ssize(word.tiles());
        // The tag shows what this letter adds to the bonus, not the whole bonus: the fifth letter
        // brings 50 - 20 = 30. The first three bring 0 and get no tag.
        const Score gain = lengthBonus(length) - lengthBonus(length - 1);
        if (gain > 0) bonus.replace(risePoints(holder, "bonus", tile.centre(), gain, bonusRise));
    }
    // Runs even when nothing was added, since tapping a chosen tile again clears the word.
    showWord();
}

void WordCage::erase() {
    word.clear();
    // The cage goes before showWord(), which picks its prompt by whether there is one.
    holder.releaseCage();
    showWord();
}

void WordCage::showWord() {
    wordLine.setPrompt(holder.hasCage() ? "Spell a word in the cage" : "Tap a tile to place the cage");
    wordLine.setWord(word.text());
    wordLine.tfCurrent.setText(word.isEmpty() ? "0" : word.valueText());
    btnSubmit.setEnabled(word.isValid());
}

// Validity is not checked here; showWord() keeps the button disabled while the word is invalid.
// Value, text and tiles must all be read before erase() clears the word.
void WordCage::submitWord() {
    playSound(Sound::PlaceSound);
    addScore(word.value());
    mcAdd.flash(word.valueText());
    const std::vector<WordTile*> tiles = word.tiles();
    erase();
    // A word of four letters uses up its tiles, while one of five keeps them with new letters.
    // This follows erase(), so the tiles are no longer marked or caged when they change.
    for (WordTile* tile : tiles) tiles.size() < renewingLength ? holder.retire(*tile) : holder.showNewLetter(*tile);
}

void WordCage::askToEnd() {
    const auto closeGame = [this] {
        playSound(Sound::clickSound);
        handOver();
    };
    const auto closeDialog = [this] {
        playSound(Sound::clickSound);
        // Going back to the game starts the wait again, so the grid ignores touches just after the
        // dialog is answered.
        allowSoon();
    };
    playSound(Sound::clickSound);
    add<Dialog>("mcOver", Dialog::Content{.picture = entry.picture,
                                          .title = "END THE GAME?",
                                          .lines = {{"SCORE", std::to_string(score())}},
                                          .choices = {{"btnYes", "YES", closeGame}, {"btnNo", "NO", closeDialog}},
                                          .acts = Acts::OnRelease});
}

} // namespace quorbix
