/*
 * Plays a round in which rows rise from below on a wait that shortens with the rows pushed, and
 * which can be paused, saved and resumed. The constructor deals a new round or offers the stored
 * one, and both ways lead to run(), which starts the frame timer. passFrame() counts untilRow
 * down, and pushRows() adds rows and sets it anew; a word that leaves no familiar word pushes at
 * once. A push that finds no room ends the round.
 */
#include "games/wordbuild/board/vuzezuz.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr FieldRules rules{.rows = 10};
constexpr int startRows = 4;
constexpr Millis firstPeriod = 15s;
constexpr Millis periodStep = 300ms;
constexpr Millis shortestPeriod = 4s;
/// A row that is due waits this long for a finger to lift, rather than move the letters under it.
constexpr Millis dragGrace = 1500ms;
/// The backdrop reddens when a column is in one of these top rows.
constexpr int dangerRows = 2;

/// The saved list is the board, the rows pushed so far, and the milliseconds until the next.
constexpr SavedBoard::Keys keys{"saved7", "score7", "freshsave2"};

constexpr Rect stripBox = band(66, 52, 12);
constexpr Rect ceilingBox = band(125, 6, 12);
constexpr Rect boardBox = band(133, 510, 9);
constexpr Rect rowBarBox = band(646, 8, 12);
constexpr Rect controlsBox = band(664, 46, 12);

} // namespace

// The member saved is declared before btnPause because the button's box depends on it: half of the
// controls row when a save button stands beside it, otherwise the whole row.
Vuzezuz::Vuzezuz(Node& parent, AppShell& appShell)
    : LetterBoardGame{parent,
                      appShell,
                      {.rules = rules, .layout = {stripBox, boardBox, std::nullopt}, .exitActs = Acts::OnPress}},
      saved{*this, keys}, tfTime{add<Pill>("tf_time", top_bar::clock, Icon{"publish"})},
      rowBar{add<Card>("track", rowBarBox, CardStyle::flat(theme::well, theme::pillCorner))
                 .add<Card>("bar", Rect{}, CardStyle::flat(theme::action, theme::pillCorner))},
      ceiling{add<Card>("ceiling", ceilingBox, CardStyle::flat(theme::glass, theme::pillCorner))},
      btnPause{add<Button>("btnPause", saved.isInUse() ? rowOf(2, controlsBox).front() : controlsBox,
                           buttons::glass.sized(16), "PAUSE", Icon{"pause"})} {
    btnPause.onPress([this] { togglePause(); });
    saved.addButton(rowOf(2, controlsBox).back(), [this] {
        // A row held back by a finger has a wait of zero or less, which loadRound() would refuse,
        // so at least one frame is stored.
        return StoreValue{StoreValue::List{field.text(), rowsPushed, std::max(untilRow, frameTime).count()}};
    });

    if (!loadRound()) {
        startAnew();
        return;
    }
    // loadRound() has already set untilRow, and the offer below reads the text that this call puts
    // in tfTime.
    showWait();
    offerSavedRound(
        {{"SCORE", std::to_string(saved.score())}, {"NEXT ROW", tfTime.text() + " s"}}, [this] { initGame(); },
        [this] {
            saved.discard();
            startAnew();
        });
}

// Returns false for a list of the wrong shape or range. The counters are set before field.load()
// can fail, so after a false return the caller must use startAnew(), which resets them.
bool Vuzezuz::loadRound() {
    const StoreValue::List* round = saved.values.list(keys.board);
    if (saved.score() == 0 || round == nullptr || round->size() != 3) return false;
    const std::string* cells = (*round)[0].text();
    const std::int64_t* rows = (*round)[1].number();
    const std::int64_t* wait = (*round)[2].number();
    if (cells == nullptr || rows == nullptr || wait == nullptr) return false;
    constexpr std::int64_t mostRows = 1'000'000;
    if (*rows < 0 || *rows > mostRows || *wait <= 0 || *wait > firstPeriod.count()) return false;
    rowsPushed = static_cast<int>(*rows);
    untilRow = Millis{*wait};
    return field.load(*cells);
}

void Vuzezuz::startAnew() {
    rowsPushed = 0;
    untilRow = rowPeriod();
    deal(startRows);
    run();
}

// Resumes the stored round. Its letters are in the field since loadRound(), so the tiles just have
// to follow, and its score is above zero, so saving is allowed at once.
void Vuzezuz::initGame() {
    setScore(saved.score());
    board.followField();
    saved.allowSaving(true);
    run();
}

void Vuzezuz::run() {
    startPlay();
    showWait();
    showDanger();
    rising = everyFrame([this] { passFrame(); });
}

// The wait is 15 s less 0.3 s for each row pushed: 12 s after ten rows, and 4 s from the 37th on.
Millis Vuzezuz::rowPeriod() const { return std::max(firstPeriod - periodStep * rowsPushed, shortestPeriod); }

void Vuzezuz::passFrame() {
    untilRow -= frameTime;
    // With a finger on the board the row waits until untilRow reaches -1500 ms. If the finger
    // lifts sooner, the next frame pushes it.
    if (untilRow <= (board.isHeld() ? -dragGrace : 0ms)) pushRows();
    showWait();
    showDanger();
}

void Vuzezuz::wordPlayed(const std::string& /*word*/) {
    saved.allowSaving(true);
    if (!field.hasFamiliarWord()) pushRows();
}

// Pushes at least one row and goes on until the board has a familiar word or is full. Extra rows
// count in rowsPushed too and so shorten the next wait, which starts afresh once the loop is done.
void Vuzezuz::pushRows() {
    do {
        if (!field.pushRow()) {
            playSound(Sound::bombSound);
            shake(board);
            return endRound("THE BOARD IS FULL!");
        }
        ++rowsPushed;
        board.followField(WordBoard::Entry::FromBelow);
    } while (!field.hasFamiliarWord());
    playSound(Sound::StoneHit);
    untilRow = rowPeriod();
}

void Vuzezuz::showWait() {
    // The wait is below zero while a held row is due, and a loaded one may exceed the present
    // period, so both ends are clamped to keep the bar within its track.
    const Millis left = std::clamp(untilRow, 0ms, rowPeriod());
    tfTime.setNumber(std::chrono::ceil<Seconds>(left).count());
    // The bar grows as the row nears: with 3 s left of 12 s it fills three quarters.
    rowBar.setBox({0, 0, rowBarBox.width * (1 - 1.0 * left / rowPeriod()), rowBarBox.height});
}

void Vuzezuz::showDanger() {
    bool isInDanger = false;
    // Reading just the lower of the two danger rows is enough as long as columns have no gaps
    // beneath a letter.
    for (int col = 0; col < boardColumns; ++col) isInDanger |= field.letters().at({col, dangerRows - 1}) != nullptr;
    // This runs on every frame of play, so without this return the warning text would be added
    // again and again.
    if (isInDanger == inDanger) return;
    inDanger = isInDanger;
    ceiling.setCardStyle(CardStyle::flat(inDanger ? theme::white : theme::glass, theme::pillCorner));
    bc.setCardStyle(CardStyle::flat(inDanger ? Fill{theme::wrong.darker(0.15), colors().bottom} : colors(), 0));
    if (inDanger) floatText(*this, ceilingBox.centre() + Point{0, 70}, "NEAR THE TOP!", theme::pinkTile);
}

void Vuzezuz::togglePause() {
    // pauseTiles doubles as the paused state. It is read once here because the steps below change
    // it.
    const bool pauses = !pauseTiles;
    playSound(Sound::clickSound);
    board.setOpen(!pauses);
    board.showLetters(!pauses);
    btnPause.setText(pauses ? "RESUME" : "PAUSE");
    btnPause.setIcon({pauses ? "play_arrow" : "pause"});
    if (!pauses) {
        pauseTiles.remove();
        return rising.restart();
    }
    // With the timer stopped untilRow stands still, and the restart goes on from the same wait.
    rising.stop();
    addPauseTiles();
}

void Vuzezuz::addPauseTiles() {
    pauseTiles = add("pause", boardBox);
    pauseTiles->onRelease([this] { togglePause(); });
    constexpr std::string_view letters = "PAUSE";
    const std::vector<Rect> places = centredRow(letters.size(), {68, 72}, pauseTiles->bounds(), 0);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        popIn(pauseTiles->add<Tile>(numbered("s", i + 1), places[i], std::string{letters[i]},
                                    theme::tileColors[i % theme::tileColors.size()]));
    }
}

void Vuzezuz::roundEnded() {
    rising.stop();
    btnPause.setEnabled(false);
    saved.allowSaving(false);
}

} // namespace quorbix
