#include "games/wordpuzzles/piece_tile_engine.hpp"

#include "ui/layout.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Millis introTime = 750ms;
constexpr Millis colorTurnTime = 200ms;
constexpr Seconds hintCost = 15s;
constexpr int promptShakeFrames = 15;
constexpr double shakeAmount = 10;

constexpr Rect upperBox = band(122, 252, 10);
constexpr double answerPadding = 14;
constexpr double headerHeight = 388;
constexpr Rect sourceBox = band(400, 232, 20);
constexpr Rect controlsBox = band(646, 58);
constexpr Rect mainControlBox = controlsBox.inset(controlsBox.height + theme::gap, 0);
constexpr ButtonStyle roundButton{{.corners = theme::pillCorner, .outline = theme::paperLip}};

Table playableRows(const Library& library, const PieceTileRules& rules) {
    Table table = library.table(rules.table);
    std::erase_if(table, [&](const Row& row) { return row.at(0).size() < rules.shortestEntry; });
    return table;
}

} // namespace

PieceTileEngine::PieceTileEngine(Node& parent, AppShell& appShell, const PieceTileRules& gameRules)
    : GameClip{parent, appShell}, rules{gameRules}, rows{playableRows(library(), rules), random()}, board{add("board")},
      mcHelp{add<Card>("mcHelp", upperBox)}, helpText{mcHelp.add<Label>("tf", Rect{})}, tileLayer{add("tiles")},
      clock{add<Clock>("tf_limit", rules.clock)}, tfLives{add<Pill>("tf_lives", top_bar::lives.centred({84, 30}),
                                                                    Icon{"favorite"})},
      tfRound{add<Pill>("tf_round", Rect::around({200, upperBox.y - 4}, {124, 26}), Icon{}, buttons::badge)},
      btnBc{add<Button>("btnBc", controlsBox.leftPart(controlsBox.height), roundButton, Icon{"palette"})},
      btnHint{add<Button>("btnHint", mainControlBox, buttons::plain, fmt::format("HINT (-{} s)", hintCost.count()),
                          Icon{"lightbulb"})},
      btnNext{add<Button>("btnNext", mainControlBox, buttons::primary, "NEXT", Icon{"arrow_forward"})},
      tick{add<AnswerMark>(Point{200, headerHeight})} {
    addBoard();
    addControls();
    playIntro(introTime, [this] { ready(); });
}

Rect PieceTileEngine::answerBox() const {
    return upperBox.bottomPart(rules.look.answerLines * PieceTiles::lineStep + answerPadding * 1.5);
}

void PieceTileEngine::addBoard() {
    addHeader(board, colors(), headerHeight);
    board.add<Card>("answer", answerBox(), CardStyle::flat(theme::well));
    if (showsPrompts()) {
        mcHelp.setBox(upperBox.topPart(upperBox.height - answerBox().height - 10));
        helpText.setStyle({.size = rules.look.textSize - 4, .wraps = true});
    } else {
        mcHelp.setCardStyle(CardStyle::flat({}));
        helpText.setStyle(TextStyle::sentence(20, theme::white));
        helpText.setText(std::string{rules.look.advice});
    }
    helpText.setBox(mcHelp.face().inset(theme::margin, 12));
}

void PieceTileEngine::addControls() {
    addExit().onPress([this] { showEnd(); });
    btnBc.onPress([this] { changeColor(); });
    btnHint.onPress([this] { addHint(); });
    btnNext.onPress([this] { showNext(); });
    addScorePill().setVisible(!getRelax());
    tfLives.setNumber(lives);
    if (!getRelax()) return;

    clock.hide();
    tfLives.hide();
    btnHint.setText("HINT");
    btnHint.setBox(top_bar::middle.centred({140, theme::touchSize}));
    if (rules.look.hasPracticeBadge) add<Button>("mcPractice", top_bar::middle, buttons::pill, "PRACTICE", Icon{"spa"});
}

void PieceTileEngine::ready() {
    // One beat for the whole game: a new round only resets the count, and nothing happens at 0.
    if (!getRelax()) every(1s, [this] { takeTime(1s); });
    initSentence();
}

void PieceTileEngine::initSentence() {
    puzzle = rules.makePuzzle(rows, random());
    std::vector<std::string> pieces = puzzle.expected;
    pieces.insert(pieces.end(), puzzle.decoys.begin(), puzzle.decoys.end());
    const PieceTiles::Layout layout{
        sourceBox, {sourceBox.x, answerBox().y + answerPadding}, rules.look.textSize, rules.look.centresSource};
    tiles.replace(
        tileLayer.add<PieceTiles>(random().shuffled(pieces), layout, [this](WordPiece& tile) { tapWord(tile); }));

    clock.set(rules.clock);
    tfRound.setText(fmt::format("ROUND {}/{}", round, rules.rounds));
    btnNext.hide();
    btnHint.setVisible(rules.hasHint);
    if (!showsPrompts()) return;
    helpText.setText(puzzle.prompt);
    helpShaker.shake(promptShakeFrames, shakeAmount);
}

void PieceTileEngine::tapWord(WordPiece& tile) {
    if (isSolved()) return;
    if (!showsPrompts()) mcHelp.hide();
    if (tile.text() != expectedPiece()) return punish(tile);

    tiles->place(tile);
    playSound(Sound::clickSound);
    addScore(rules.rightPoints);
    checkLevelComplete();
}

void PieceTileEngine::punish(WordPiece& tile) {
    tile.shaker.shake(rules.shakeFrames, shakeAmount);
    playSound(Sound::Broken_wrong);
    tick.showWrong();
    if (getRelax()) return;

    deduct(rules.wrongCost);
    floatPoints(*this, tile.boxOnStage().topPart(0).centre(), -rules.wrongCost);
    tfLives.setNumber(--lives);
    pop(tfLives);
    if (lives == 0) showEnd();
}

void PieceTileEngine::addHint() {
    if (isSolved()) return;
    tiles->place(tiles->waitingTile(expectedPiece()));
    playSound(Sound::clickSound);
    btnHint.hide();
    takeTime(hintCost);
    pop(clock);
    checkLevelComplete();
}

void PieceTileEngine::checkLevelComplete() {
    if (rules.placesLastPiece && tiles->placedCount() + 1 == puzzle.expected.size())
        tiles->place(tiles->waitingTile(expectedPiece()));
    if (!isSolved()) return;

    tick.showRight();
    if (showsPrompts()) helpText.setText(puzzle.solvedPrompt);
    if (rules.pause == 0ms) return wordComplete();
    after(rules.pause, [this] { wordComplete(); });
}

void PieceTileEngine::wordComplete() {
    playSound(Sound::ComboSound);
    if (!getRelax()) {
        addScore(clock.time().count());
        floatPoints(*this, {top_bar::score.centre().x - 30, upperBox.y}, clock.time().count());
        return showNext();
    }
    tiles->hideSource();
    btnNext.show();
    if (round < rules.rounds) return;
    btnNext.setText("FINISH");
    btnNext.setIcon({"flag"});
}

void PieceTileEngine::showNext() {
    if (++round > rules.rounds) return showEnd();
    initSentence();
}

void PieceTileEngine::showEnd() { handOver(getRelax() ? 0 : score()); }

void PieceTileEngine::changeColor() {
    if (colorTurn.isRunning()) return;
    colorTurn = btnBc.animate(colorTurnTime,
                              [this, from = btnBc.rotation()](double share) { btnBc.setRotation(from + 180 * share); });
    tiles->switchColors();
}

} // namespace quorbix
