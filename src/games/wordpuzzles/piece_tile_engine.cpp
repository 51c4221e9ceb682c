/*
 * Runs a game of rounds in which tiles must be tapped in the expected order. Each round draws a
 * puzzle from the deck, deals its pieces and decoys as a new PieceTiles, and resets the clock. A
 * tap or a hint places a piece, and checkLevelComplete() then decides whether the round is over.
 * How far the player has come is not stored: it is the number of placed tiles, which also picks
 * the next expected piece. Relax mode drops clock, lives and final score, and waits for NEXT
 * between rounds.
 */
#include "games/wordpuzzles/piece_tile_engine.hpp"

#include "ui/layout.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Millis introTime = 750ms;
constexpr Millis colorTurnTime = 200ms;
constexpr Seconds hintCost = 15s;
constexpr double shakeAmount = 10;

constexpr Rect sheetBox = band(114, 264, 10);
constexpr double headerHeight = 392;
constexpr Rect sourceBox = band(404, 232, 20);
constexpr Rect controlsBox = band(646, 58);
/// Holds the hint, or the way on, and under them the rounds' pips.
constexpr Rect mainControlBox = controlsBox.rightPart(controlsBox.width - controlsBox.height - theme::gap);
constexpr double pipHeight = 10;
constexpr double pipGap = 4;
constexpr ButtonStyle roundButton{{.corners = theme::pillCorner, .outline = theme::paperLip}};

// Filters a table of its own before the deck is made, so a short entry can turn up neither as the
// answer nor as a decoy. The length is in bytes, and the default limit of 0 keeps all rows.
Table playableRows(const Library& library, const PieceTileRules& rules) {
    Table table = library.table(rules.table);
    std::erase_if(table, [&](const Row& row) { return row.at(0).size() < rules.shortestEntry; });
    return table;
}

} // namespace

// The deck is built from the rules already copied into this object, so rules must stay declared
// before rows. The first round waits for the end of the intro.
PieceTileEngine::PieceTileEngine(Node& parent, AppShell& appShell, const PieceTileRules& gameRules)
    : GameClip{parent, appShell}, rules{gameRules}, rows{playableRows(library(), rules), random()},
      header{addHeader(*this, colors(), headerHeight)}, sheet{add<PieceSheet>(sheetBox, rules.look.answerLines)},
      tileLayer{add("tiles")}, clock{add<Clock>("tf_limit", rules.clock)}, life{add<CountedLives>(rules.lives,
                                                                                                  rules.lives)},
      tfRound{
          add<Pill>("tf_round", Rect::around({sheetBox.centre().x, sheetBox.y}, {124, 26}), Icon{}, buttons::badge)},
      roundPips{add("pips", mainControlBox.inset(theme::gap, (mainControlBox.height - pipHeight) / 2))},
      btnBc{add<Button>("btnBc", controlsBox.leftPart(controlsBox.height), roundButton, Icon{"palette"})},
      btnHint{add<Button>("btnHint", mainControlBox, buttons::plain, fmt::format("HINT (-{} s)", hintCost.count()),
                          Icon{"lightbulb"})},
      btnNext{add<Button>("btnNext", mainControlBox, buttons::primary, "NEXT", Icon{"arrow_forward"})},
      tick{add<AnswerMark>(Point{sheetBox.centre().x, sheetBox.bottom()})} {
    if (!showsPrompts()) sheet.showAdvice(std::string{rules.look.advice});
    addControls();
    playIntro(introTime, [this] { ready(); });
}

void PieceTileEngine::addControls() {
    addExit().onPress([this] { showEnd(); });
    btnBc.onPress([this] { changeColor(); });
    btnHint.onPress([this] { addHint(); });
    btnNext.onPress([this] { showNext(); });
    addScorePill().setVisible(!getRelax());
    // From here on only relax mode is set up.
    if (!getRelax()) return;

    clock.hide();
    life.hide();
    btnHint.setText("HINT");
    // NEXT and the hint share one box. In relax mode a hint not yet used is still visible when
    // NEXT appears, so it moves to the top bar.
    btnHint.setBox(top_bar::middle.centred({140, theme::touchSize}));
    if (rules.look.hasPracticeBadge) add<Button>("mcPractice", top_bar::middle, buttons::pill, "PRACTICE", Icon{"spa"});
}

void PieceTileEngine::ready() {
    // One beat for the whole game: a new round only resets the count, and nothing happens at 0.
    if (!getRelax()) every(1s, [this] { takeTime(1s); });
    initSentence();
}

void PieceTileEngine::initSentence() {
    // The puzzle and the tiles must change together, since isSolved() and expectedPiece() compare
    // one with the other.
    puzzle = rules.makePuzzle(rows, random());
    std::vector<std::string> pieces = puzzle.expected;
    // Decoys are mixed in with the right pieces; nothing marks a tile as either, and only its text
    // is judged.
    pieces.insert(pieces.end(), puzzle.decoys.begin(), puzzle.decoys.end());
    const PieceTiles::Layout layout{sourceBox, sheet.answerCorner(), rules.look.textSize, rules.look.centresSource,
                                    colors().top};
    // The last round leaves the board before this one can be touched.
    tiles.replace(
        tileLayer.add<PieceTiles>(random().shuffled(pieces), layout, [this](WordPiece& tile) { tapWord(tile); }));

    clock.set(rules.clock);
    showRound();
    btnNext.hide();
    btnHint.setVisible(rules.hasHint);
    if (!showsPrompts()) return;
    sheet.setPrompt(puzzle.prompt);
    sheet.shakePrompt();
}

void PieceTileEngine::showRound() {
    tfRound.setText(fmt::format("ROUND {}/{}", round, rules.rounds));
    // Pips are built anew each round: in round 3 of 10, three are coloured and seven stay pale.
    roundPips.removeChildren();
    int number = 0;
    for (const Rect place : rowOf(rules.rounds, roundPips.bounds(), pipGap)) {
        const Color color = ++number <= round ? colors().top : theme::paperLip;
        roundPips.add<Card>("pip", place, CardStyle::flat(color, theme::pillCorner));
    }
}

void PieceTileEngine::tapWord(WordPiece& tile) {
    // Taps can still arrive during the pause after the last piece, when expectedPiece() would have
    // no entry to return.
    if (isSolved()) return;
    if (!showsPrompts()) sheet.hideAdvice();
    // Texts are compared, not tiles, so where a word occurs twice either of its tiles will do.
    if (tile.text() != expectedPiece()) return punish(tile);

    // This removes the tapped tile and puts a new one in the answer, so the reference must not be
    // used afterwards.
    tiles->place(tile);
    playSound(Sound::clickSound);
    addScore(rules.rightPoints);
    checkLevelComplete();
}

void PieceTileEngine::punish(WordPiece& tile) {
    tile.shaker.shake(rules.shakeFrames, shakeAmount);
    playSound(Sound::Broken_wrong);
    tick.showWrong();
    // In relax mode a wrong tap is shown and heard but costs neither points nor a life.
    if (getRelax()) return;

    deduct(rules.wrongCost);
    floatPoints(*this, tile.boxOnStage().topPart(0).centre(), -rules.wrongCost);
    life.loseLife();
    if (life.lives() == 0) showEnd();
}

// Places the due piece without paying for it. The button then stays away until the next round
// begins.
void PieceTileEngine::addHint() {
    if (isSolved()) return;
    tiles->place(tiles->waitingTile(expectedPiece()));
    playSound(Sound::clickSound);
    btnHint.hide();
    // With 9 seconds left the clock stops at 0, not at -6. The round goes on but has no seconds
    // left to pay.
    takeTime(hintCost);
    pop(clock);
    checkLevelComplete();
}

void PieceTileEngine::checkLevelComplete() {
    // Once six of seven pieces are placed, the seventh has only one place to go. The test for a
    // solved round comes after this, so that it counts that piece.
    if (rules.placesLastPiece && tiles->placedCount() + 1 == puzzle.expected.size())
        tiles->place(tiles->waitingTile(expectedPiece()));
    if (!isSolved()) return;

    tick.showRight();
    tiles->hideCaret();
    if (showsPrompts()) sheet.setPrompt(puzzle.solvedPrompt);
    // A game without a pause moves on within the same tap, with no timer in between.
    if (rules.pause == 0ms) return wordComplete();
    after(rules.pause, [this] { wordComplete(); });
}

void PieceTileEngine::wordComplete() {
    playSound(Sound::ComboSound);
    if (!getRelax()) {
        // A round solved with 97 seconds on the clock pays 97 points on top of those for its taps.
        addScore(clock.time().count());
        floatPoints(*this, sheetBox.bottomPart(0).rightPart(sheetBox.width / 2).centre(), clock.time().count());
        return showNext();
    }
    tiles->hideSource();
    btnNext.show();
    // On the last round the same button reads FINISH; its press takes the round number past the
    // limit, and showNext() ends the game.
    if (round < rules.rounds) return;
    btnNext.setText("FINISH");
    btnNext.setIcon({"flag"});
}

void PieceTileEngine::showNext() {
    // The number goes up before the test: after round 10 of 10 it is 11, and the game ends.
    if (++round > rules.rounds) return showEnd();
    initSentence();
}

// Right taps add to the score in relax mode as well, so it has to be left out here.
void PieceTileEngine::showEnd() { handOver(getRelax() ? 0 : score()); }

void PieceTileEngine::changeColor() {
    // The turn starts from the present angle. A second press halfway would add 180 degrees to a
    // crooked angle and leave the button askew.
    if (colorTurn.isRunning()) return;
    colorTurn = btnBc.animate(colorTurnTime,
                              [this, from = btnBc.rotation()](double share) { btnBc.setRotation(from + 180 * share); });
    tiles->switchColors();
}

} // namespace quorbix
