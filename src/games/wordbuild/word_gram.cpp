/*
 * Runs a round in which blocks pile up in columns: two rows are dealt or a saved round is put
 * back, and each accepted word pays points and drops more blocks. Every new block, whether dealt,
 * restored or brought by a word, goes through addBlock, which passes the call that ends the round
 * along to the columns. wordAccepted drops its blocks first, then shows the score and, in a solo
 * round, saves.
 */
#include "games/wordbuild/word_gram.hpp"

#include "games/common/letters.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int startRows = 2;
constexpr int extraBlocksAWord = 2;
constexpr int mostPluses = 2;

/// The strip above the top line.
constexpr double dangerHeight = 38;
constexpr Rect scoreBox = top_bar::middle.leftPart(164);
constexpr Rect backdropSwitchBox = top_bar::mute.moved({-52, 0});
constexpr Rect saveBox = top_bar::mute.moved({-104, 0});
// The button gives up one toolStep on its left, where btnEraseLast stands beside btnErase.
constexpr Rect submitBox = word_controls::middle.rightPart(word_controls::middle.width - word_controls::toolStep);

constexpr auto backdrops = std::to_array<BackdropLook>({
    {theme::wordBuilding, {"wb_sunny"}},
    {theme::spelling, {"park"}},
    {theme::wordSearch, {"waves"}},
    {theme::arcade, {"nights_stay"}},
});

// A word of four letters with 7 points is worth 7 * 4 = 28.
Score valueOf(const WordTally& word) { return word.points * word.length; }

void markBlock(WordTile& block, bool isChosen) { block.setAlpha(isChosen ? 0.5 : 1); }

} // namespace

WordGram::WordGram(Node& parent, AppShell& appShell)
    : ColumnGame{parent,
                 appShell,
                 {.word = {longestWord, WordRules::Retap::TakesBackIfLikeLast, valueOf, markBlock},
                  .headroom = dangerHeight,
                  .submitBox = submitBox}},
      tfScore{add<Pill>("tf_score", scoreBox)}, btnSave{add<Button>("btnSave", saveBox, buttons::glass, Icon{"save"})} {
    addButtons();
    showScore();

    Store& savedGames = shell.savedGames.values;
    prepareGame11(savedGames);
    const auto saved = shell.multiplayer ? std::nullopt : loadGame11(savedGames);
    if (!saved) {
        dealFresh();
        return;
    }
    // The round is copied into the first callback because saved ends with the constructor.
    // savedGames refers to the shell's own store, so a reference is enough there.
    offerSavedRound(
        *this, saved->score, [this, round = *saved] { restore(round); },
        [this, &savedGames] {
            discardGame11(savedGames);
            dealFresh();
        });
}

void WordGram::addButtons() {
    using namespace word_controls;
    addExit().onRelease([this] { handOver(); });
    addBackdropSwitch(*this, "iconBc", backdropSwitchBox, backdrop, backdrops);
    btnSave.hide();
    btnSave.onPress([this] {
        save(true);
        leaveToMenu();
    });

    addToolButton(*this, "btnErase", left, {"delete"}, [this] {
        playSound(Sound::clickSound);
        word.clear();
        showWord();
    });
    addToolButton(*this, "btnEraseLast", left.moved({toolStep, 0}), {"backspace"}, [this] {
        if (word.takeBackLast()) playClick();
        showWord();
    });
    auto& btnPlus = add<Button>("btnPlus", right, buttons::glass, Icon{"add"});
    btnPlus.onPress([this, &btnPlus] {
        playSound(Sound::StoneHit, 1, 0, 10ms);
        addToEveryColumn();
        // The count goes up before the test: the first press gives 1 < 2 and the button stays, the
        // second gives 2 < 2 and hides it.
        btnPlus.setVisible(++plusCount < mostPluses);
    });
}

void WordGram::dealFresh() {
    for (int row = 0; row < startRows; ++row) addToEveryColumn();
}

void WordGram::restore(const SavedGram& round) {
    setScore(round.score);
    showScore();
    for (int column = 0; column < BlockColumns::count; ++column) {
        for (const char letter : round.columns.at(column)) addBlock(column, letter);
    }
}

void WordGram::addBlock(int column) { addBlock(column, getLetteren(random(), BandLetter::E)); }

void WordGram::addBlock(int column, char letter) {
    columns.drop(column, letter, [this] { handOver(); });
}

void WordGram::addToEveryColumn() {
    for (int column = 0; column < BlockColumns::count; ++column) addBlock(column);
}

void WordGram::wordAccepted(const std::vector<int>& givers) {
    // A column named twice gets two blocks: givers {0, 0, 4} brings three blocks, and the two
    // extra ones make five.
    for (const int column : givers) addBlock(column);
    // The first two of a shuffled list are different columns, which two separate random picks
    // would not ensure. The list must name each column once, so it has to follow
    // BlockColumns::count.
    const auto order = random().shuffled(std::array<int, BlockColumns::count>{0, 1, 2, 3, 4, 5});
    for (const int column : std::span{order}.first(extraBlocksAWord)) addBlock(column);
    showScore();

    if (!shell.isSoloRound()) return;
    btnSave.show();
    save(false);
}

void WordGram::showScore() { tfScore.setText(fmt::format("SCORE: {}", score())); }

void WordGram::save(bool isFresh) {
    SavedGram round{.score = score()};
    for (int column = 0; column < BlockColumns::count; ++column) round.columns.at(column) = columns.letters(column);
    saveGame11(shell.savedGames.values, round, isFresh);
}

} // namespace quorbix
