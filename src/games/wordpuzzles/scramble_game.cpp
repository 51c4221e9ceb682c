/*
 * Deals mixed words one after another and handles what the player does with them. A derived game
 * fetches a row with nextRow() and passes its word to deal(), which builds a rack and opens the
 * controls. Each tile move compares the laid word with the answer; a match leads to solve(), which
 * pays, closes the controls and calls wordSolved(), where the derived game decides how to go on.
 * The flag allow is true only while a word is in play, and guards the rack against the buttons.
 */
#include "games/wordpuzzles/scramble_game.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>
#include <numeric>

namespace quorbix {

namespace {

constexpr Score wordPoints = 15;
constexpr std::size_t hintsPerWord = 2;
constexpr int wordsInRelax = 10;
constexpr std::size_t unplayedRowsPerPass = 2;
constexpr Seconds lastSeconds = 5s;

constexpr std::size_t fullRack = 8;
/// The pop is measured against the tiles of a full rack, of which those of a shorter word count as a multiple.
constexpr double shortWordScale = 1.6;
constexpr Size tileSize{68, 80};
constexpr double controlGap = 8;
constexpr Rect slotsBox = band(392, 80, 6);
constexpr Rect homesBox = band(508, 80, 6);

} // namespace

// No word is dealt here, so there is no rack until the game calls deal(). Until then allow is
// false, and the buttons return before they touch the rack.
ScrambleGame::ScrambleGame(Node& parent, AppShell& appShell, std::string_view table, Rules gameRules)
    : GameClip{parent, appShell}, rules{gameRules}, backdrop{addBackdrop(*this, colors())},
      scene{add<Card>("scene", sceneBox)}, tfFound{add<Pill>("tf_found", Rect::around({200, sceneBox.y}, {84, 26}),
                                                             Icon{"done_all"}, buttons::badge)},
      tfCurrent{add<Label>("tf_current", currentBox, "", TextStyle{30, theme::gold})}, controls{add("controls")},
      rows{library().table(table)}, tfScore{add<Pill>("tf_score", top_bar::score, Icon{"star"})},
      clock{add<Clock>("tf_limit", rules.clock, Clock::Format::TimeText)},
      btnHint{addControl("btnHint", Control::Hint, fmt::format("HINT -{}", rules.hintCost), {"lightbulb"})},
      rackLayer{add("word")} {
    addExit("btnQuit").onPress([this] { handOver(); });
    addControl("btnErase", Control::Erase, "ERASE", {"backspace"}).onPress([this] { erase(); });
    addControl("btnShuffle", Control::Shuffle, fmt::format("MIX -{}", rules.shuffleCost), {"shuffle"}).onPress([this] {
        shuffle();
    });
    btnHint.onPress([this] { useHint(); });
    tfScore.setNumber(0);
    clock.onTick([this] { countdown(); });
}

Rect ScrambleGame::controlPlace(Control control) const {
    // The enum value is the column, so a game with Skip needs four places; with three, at() throws
    // for it.
    return rowOf(rules.controlPlaces, controlsBox, controlGap).at(static_cast<std::size_t>(control));
}

Button& ScrambleGame::addControl(std::string name, Control control, std::string text, Icon icon) {
    auto& button =
        controls.add<Button>(std::move(name), controlPlace(control), buttons::glass.sized(14), std::move(text), icon);
    button.stackCaption();
    return button;
}

const Row& ScrambleGame::nextRow() {
    // Rows are taken from the back, and the last two of a pass are never reached: of 100 shuffled
    // rows 98 are played, without repeats, before the next shuffle. The result refers into the
    // table, where a later shuffle may put another row.
    if (rowsLeft <= unplayedRowsPerPass) {
        random().shuffle(rows);
        rowsLeft = rows.size();
    }
    return rows.at(--rowsLeft);
}

void ScrambleGame::deal(std::string_view word) {
    guessingWord = toUpper(word);
    // Counts bytes, so the layout expects one byte to a letter.
    const int letters = static_cast<int>(word.size());
    const LetterRack::Layout layout{centredRow(letters, tileSize, homesBox, 0),
                                    centredRow(letters, tileSize, slotsBox, 0)};
    rack.replace(rackLayer.add<LetterRack>(guessingWord, layout));
    rack->onMove([this](LetterRack::Move move) { tileMoved(move); });
    // Calls mix() and not shuffle(), as the first mixing is free.
    mix();

    allow = true;
    hintsUsed = 0;
    btnHint.show();
    tfCurrent.setText("");
    // Relax mode never starts the clock; its display shows the word's number instead, such as 3/10
    // after two solved words.
    if (getRelax()) return clock.setText(fmt::format("{}/{}", found + 1, wordsInRelax));
    clock.start();
}

void ScrambleGame::tileMoved(LetterRack::Move move) {
    playClick();
    if (rules.clicksOnWayHome && move != LetterRack::Move::Added) playClick();
    tfCurrent.setText(rack->word());
    // Only the text counts, so two tiles with the same letter may stand in for each other.
    if (rack->word() == guessingWord) solve();
}

void ScrambleGame::solve() {
    playSound(Sound::SuccessSound, 2);
    clock.stop();
    // Closed before the pop begins, so that a solved word cannot be shuffled or hinted at a price.
    allow = false;
    rack->setTouchable(false);
    ++found;
    // A word of five letters pays 15 + 5 = 20.
    pay(wordPoints + std::ssize(guessingWord), currentBox.rightPart(0).centre());

    // A growth of 0.16 gives a scale of 1.16 on eight tiles, but 1 + 0.16 / 1.6 = 1.1 on fewer.
    const double popScale = 1 + rules.popGrowth / (rack->size() < fullRack ? shortWordScale : 1);
    for (std::size_t i = 0; i < rack->size(); ++i) {
        Tile& tile = rack->tile(i);
        tile.setColor(theme::greenTile);
        tile.tween({.scale = popScale}, rules.popTime, Ease::Linear,
                   [this, &tile] { tile.tween({.scale = 1}, rules.popTime, Ease::Linear); });
    }
    wordSolved();
}

/// The first letter's tile always changes its column.
void ScrambleGame::mix() {
    // The first letter's tile is tile 0. If it is laid in the word, its slot counts as its column,
    // otherwise its home does.
    const std::vector<std::size_t>& laid = rack->wordTiles();
    const auto slot = std::ranges::find(laid, 0U);
    const std::size_t column = slot != laid.end() ? static_cast<std::size_t>(slot - laid.begin()) : rack->homeOf(0);

    std::vector<std::size_t> homes(rack->size());
    std::iota(homes.begin(), homes.end(), 0);
    random().shuffle(homes);
    // All homes differ, so a swap with any other entry is sure to move the tile to another column.
    // This needs a word of at least two letters.
    if (homes.front() == column) std::swap(homes.front(), homes[1 + random().index(homes.size() - 1)]);
    rack->moveHomes(homes);
}

void ScrambleGame::shuffle() {
    if (!allow) return;
    mix();
    playClick();
    pay(-rules.shuffleCost, controlPlace(Control::Shuffle).topPart(0).centre());
}

void ScrambleGame::useHint() {
    if (!allow) return;
    playClick();
    pay(-rules.hintCost, btnHint.box().topPart(0).centre());
    // The first hint puts letter 0 in slot 0, the second letter 1 in slot 1. The labels belong to
    // this rack's slots, so the next word starts without them.
    Card& slot = rack->slot(hintsUsed);
    popIn(slot.add<Label>("tf_hint", slot.face(), guessingWord.substr(hintsUsed, 1), TextStyle{30, theme::gold}));
    if (++hintsUsed == hintsPerWord) btnHint.hide();
}

void ScrambleGame::erase() {
    playClick();
    if (!allow) return;
    // Has to be asked before the word is erased, as afterwards it would be empty.
    if (rules.clicksOnWayHome && !rack->word().empty()) playClick();
    rack->eraseWord();
    tfCurrent.setText("");
}

void ScrambleGame::countdown() {
    if (clock.time() <= lastSeconds) playSound(Sound::Tick);
    if (clock.time() == 0s) handOver();
}

void ScrambleGame::pay(Score points, Point shownAt) {
    addScore(points);
    // With 5 points, a cost of 10 leaves -5 while the pill shows 0; a word worth 20 then brings
    // 15, not 20.
    tfScore.setNumber(std::max<Score>(score(), 0));
    floatPoints(*this, shownAt, points);
}

// Without relax mode it is the clock that ends the game, however many words are found.
bool ScrambleGame::isRelaxOver() const { return getRelax() && found == wordsInRelax; }

} // namespace quorbix
