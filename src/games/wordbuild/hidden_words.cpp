/*
 * Stacks every column up to capacity in the constructor and adds no block after that, so each
 * accepted word leaves fewer to choose from. The base class handles taps and submitting; this one
 * supplies the rules and extends showWord() with a bar that grows with the word.
 */
#include "games/wordbuild/hidden_words.hpp"

#include "games/common/letters.hpp"

namespace quorbix {

namespace {

constexpr std::array suits{TileSuit::Green, TileSuit::Blue, TileSuit::Pink};
constexpr Rect scalerBox = WordLine::standardBox.inset(16, 3).bottomPart(6);

// A word with 7 points and three tiles of the first one's colour is worth 7 * 3 = 21.
Score valueOf(const WordTally& word) { return word.points * word.combo; }

void markBlock(WordTile& block, bool isChosen) { block.setAlpha(isChosen ? 0.2 : 1); }

} // namespace

HiddenWords::HiddenWords(Node& parent, AppShell& appShell)
    : ColumnGame{parent,
                 appShell,
                 {.word = {longestWord, WordRules::Retap::ClearsWord, valueOf, markBlock},
                  .headroom = 0,
                  .submitBox = word_controls::row}},
      scaler{add<Card>("scaler", scalerBox.leftPart(0))} {
    addExit().onRelease([this] {
        playClick();
        handOver();
    });
    addScorePill("tf_score", top_bar::middle);
    // The remainder deals the blocks to the columns in turn, so each receives exactly its
    // capacity.
    for (int block = 0; block < BlockColumns::count * BlockColumns::capacity; ++block) {
        const char letter = getLetteren(random(), BandLetter::E);
        columns.stack(block % BlockColumns::count, letter, random().pick(suits));
    }
    // The base constructor could not reach this override, so the bar gets its first look here.
    showWord();
}

void HiddenWords::showWord() {
    ColumnGame::showWord();
    scaler.setCardStyle(CardStyle::flat(colorOf(word.suit()), theme::pillCorner));
    // Three tiles of the ten allowed fill 0.3 of the width, and an empty word leaves no bar.
    scaler.setBox(scalerBox.leftPart(scalerBox.width * static_cast<double>(word.tiles().size()) / longestWord));
}

} // namespace quorbix
