/*
 * Taps on blocks reach choose(), which passes them to the word and, unless they were ignored,
 * redraws the line, the button and the hint through showWord(). submitWord() scores a valid word,
 * takes its blocks out of the columns and then lets the derived game react in wordAccepted(). The
 * word holds pointers to the blocks, so it is emptied before they leave.
 */
#include "games/wordbuild/column_game.hpp"

#include "games/common/letters.hpp"
#include "ui/effects.hpp"

namespace quorbix {

namespace {

constexpr Rect boardBox = band(128, 510, 12);

/// Keeps the place of the submit button, which is unseen until there is a word.
Label& addSubmitHint(Node& parent, Rect box) {
    auto& hollow = parent.add<Card>("submitPlace", box, CardStyle::flat(theme::well));
    return hollow.add<Label>("hint", hollow.bounds().inset(8), "", TextStyle::sentence(16, theme::white));
}

} // namespace

ColumnGame::ColumnGame(Node& parent, AppShell& appShell, const Settings& settings)
    : GameClip{parent, appShell}, word{library().dictionary(), settings.word}, backdrop{addBackdrop(*this, colors())},
      wordLine{add<WordLine>()}, columns{addColumns(settings.headroom)},
      submitHint{addSubmitHint(*this, settings.submitBox)}, btnSubmit{addSubmitButton(*this, "btnSubmit",
                                                                                      settings.submitBox)} {
    shell.stopAllSounds();
    btnSubmit.onPress([this] { submitWord(); });
    // The derived part does not exist yet, so only this class's version can run here. A game that
    // overrides showWord() has to call it from its own constructor to set up what it adds.
    ColumnGame::showWord();
}

BlockColumns& ColumnGame::addColumns(double headroom) {
    return add<BlockColumns>(boardBox, headroom, [this](WordTile& block) { choose(block); });
}

void ColumnGame::choose(WordTile& block) {
    const ChosenWord::Move move = word.tap(block);
    if (move == ChosenWord::Move::Ignored) return;
    move == ChosenWord::Move::Cleared ? playSound(Sound::eraseSound, 1, 0, 150ms) : playClick();
    showWord();
}

void ColumnGame::showWord() {
    wordLine.show(word);
    setLit(btnSubmit, word.isValid(), 0);
    submitHint.setText(word.tiles().size() < shortestWord ? "3 letters or more" : "Not a word yet");
    submitHint.setVisible(!word.isValid());
}

void ColumnGame::submitWord() {
    if (!word.isValid()) return;
    // The value is read before clear() below, which sets it to 0.
    addScore(word.value());
    floatPoints(*this, pointFrom(wordLine, wordLine.tfCurrent.centre()) + Point{0, 20}, word.value());
    // The argument is evaluated first, so the word has already let go of the blocks when the
    // columns take them out.
    const std::vector<int> givers = columns.takeOut(word.clear());
    showWord();
    playSound(Sound::StoneHit);
    wordAccepted(givers);
}

} // namespace quorbix
