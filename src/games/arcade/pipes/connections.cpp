/*
 * Plays ten pipe levels in a row with one running total, which gains 500 at the start of a level
 * and loses a point each second. The constructor either offers a saved game or starts level 1;
 * startLevel builds the board, and each turn of a pipe leads to checkHits. Once the board is
 * solved, checkHits stops the loss, floods the pipes, shows the panel and saves, and NEXT on that
 * panel calls startLevel again. Panel, save and leaderboard all read the score after the loss has
 * stopped, so they agree.
 */
#include "games/arcade/pipes/connections.hpp"

#include "services/leaderboard.hpp"
#include "ui/effects.hpp"
#include "ui/panel.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int levelCount = 10;
constexpr Score levelPoints = 500;
// Being below zero, it fails the test in the constructor, so a game without a solved level is not
// offered again.
constexpr Score nothingSaved = -1;

constexpr Rect boardBox = band(170, 392, 4);
constexpr double solvedBoardY = 68;
constexpr Rect panelBox = band(614, 245, 4);
constexpr double panelY = 467;
constexpr Millis panelTime = 300ms;
constexpr double usedSubmitAlpha = 0.3;

std::string levelText(int level) { return fmt::format("{}/{}", level, levelCount); }

void paintCellar(Painter& painter, Rect wall) {
    constexpr Size brick{80, 36};
    constexpr Color copper{0xC9803F};
    painter.fillRect(wall, 0, Color{0x1E2A52});
    for (int row = 0; row * brick.height < wall.height; ++row) {
        // Odd rows start half a brick to the left, at -40, 40, 120 and so on, which gives the bond
        // of a wall. Cutting each brick to the wall keeps the halves from sticking out.
        for (double x = row % 2 * brick.width / -2; x < wall.width; x += brick.width) {
            const Rect place = Rect{x, row * brick.height, brick.width, brick.height}.inset(1.5).intersected(wall);
            painter.fillRect(place, 0, Color{0x263461});
        }
    }

    const Rect mains{0, 664, wall.width, 22};
    painter.fillRect(mains, 0, copper);
    painter.fillRect(mains.topPart(5).moved({0, 4}), 0, copper.lighter(0.35));
    for (const double x : {50.0, 350.0}) {
        painter.fillRect(Rect::around({x, mains.centre().y}, {12, 32}), 3, copper.darker(0.25));
    }
    painter.drawEmoji("🐀", {270, 626, 42, 42});
    const Rect dial = Rect::around({130, mains.centre().y}, {52, 52});
    painter.fillRect(dial, theme::pillCorner, copper.darker(0.25));
    painter.fillRect(dial.inset(5), theme::pillCorner, theme::paper);
    painter.drawIcon({"speed"}, dial.inset(10), theme::ink);
}

} // namespace

Connections::Connections(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, saved{shell.store("kelvadt")}, levels{library().table("arcade/connections")} {
    add<Drawing>("cellar", bounds(), paintCellar);
    add<Label>("hint", band(92, 56, 40), "Tap the pipes to turn them, until no orange end is left",
               TextStyle::sentence(17, theme::white));
    addExit().onPress([this] { leaveToMenu(); });
    addScorePill();
    tfLevel = &add<Pill>("tf_level", top_bar::clock, Icon{"flag"});
    tfLevel->setText(levelText(level));

    saved.defaultGroup({{"score", nothingSaved}, {"level", 0}});
    const int savedLevel = saved.numberWithin("level", 1, levelCount, 0);
    // Both values must be above zero to resume; a total that had dripped down to nothing starts
    // over at level 1.
    if (savedLevel > 0 && saved.number("score") > 0) {
        offerToResume(savedLevel, saved.number("score"));
    } else {
        startLevel(1);
    }
}

void Connections::offerToResume(int savedLevel, Score savedScore) {
    const auto loadGame = [this, savedLevel, savedScore] {
        // The total is set first, as startLevel adds to it: a saved 1340 begins its next level
        // with 1840. The save was made before those 500 were added, so they count once.
        setScore(savedScore);
        startLevel(savedLevel);
    };
    const auto newGame = [this] {
        // Overwrites the old save at once, so it is gone even if the player leaves before solving
        // level 1.
        saveProgress(nothingSaved, 1);
        startLevel(1);
    };
    add<Dialog>("mcSave", Dialog::Content{
                              .picture = "💾",
                              .title = "SAVED GAME",
                              .lines = {{"LEVEL", levelText(savedLevel)}, {"SCORE", std::to_string(savedScore)}},
                              .choices = {{"btn1", "CONTINUE", loadGame}, {"btn2", "NEW GAME", newGame}},
                              .reach = Panel::Reach::BelowTopBar,
                          });
}

void Connections::startLevel(int number) {
    level = number;
    tfLevel->setText(levelText(level));
    addScore(levelPoints);
    inter.remove();
    board.replace(add<PipeBoard>(boardBox, PipeGrid{levels, level, random()}, [this] {
        playSound(Sound::ClickSoundWS);
        checkHits();
    }));
    // The timer is kept in drip so that checkHits can stop it when the level is solved.
    drip = board->every(1s, [this] { deduct(1); });
    // The pipes are turned by chance and may already fit, in which case no press would come to
    // trigger the check.
    checkHits();
}

void Connections::checkHits() {
    if (!board->isSolved()) return;
    playSound(Sound::SuccessSound);
    // Has to come before the score is shown or saved, or the total would go on falling behind the
    // panel.
    drip.stop();
    board->flood();
    board->tween({.y = solvedBoardY}, panelTime);
    showInter();
    // Level 10 has no successor, and an 11 would lie outside the range that the constructor
    // accepts. The store keeps what solving level 9 wrote.
    if (level == levelCount) return;
    saveProgress(score(), level + 1);
    shell.saveGame(score(), entry.game);
}

void Connections::showInter() {
    const bool isLast = level == levelCount;
    auto& panel = add<Card>("inter", panelBox, CardStyle::flat(theme::paper, 24));
    inter = panel;
    panel.tween({.y = panelY}, panelTime, Ease::Linear);

    const Rect room = panel.bounds().inset(theme::margin);
    panel.add<Label>("com", room.topPart(36), isLast ? "ALL LEVELS SOLVED!" : "LEVEL SOLVED!",
                     TextStyle{22, theme::right});
    panel.add<Label>("total", room.topPart(66).moved({0, 38}), std::to_string(score()), TextStyle{54});
    const Rect note = room.topPart(30).moved({0, 106});
    const Rect foot = room.bottomPart(60);
    if (isLast) {
        panel.add<Label>("note", note, "Send your total to the leaderboard", TextStyle::sentence(16, theme::mutedInk));
        return addSubmit(panel, foot);
    }

    popIn(panel.add<Button>("mcSaving", note, buttons::bare.sized(16), "GAME SAVED", Icon{"save"}));
    const std::vector<Rect> places = rowOf(2, foot);
    addSubmit(panel, places[0]);
    panel.add<Button>("btnNext", places[1], buttons::primary.sized(20), "NEXT", Icon{"play_arrow"}).onRelease([this] {
        startLevel(level + 1);
    });
}

// Once used, the button stays faint, though it works again on each new panel.
void Connections::addSubmit(Node& panel, Rect box) {
    auto& button = panel.add<Button>("btnSubmit", box, buttons::plain, "SUBMIT", Icon{"leaderboard"});
    if (hasSubmitted) button.setAlpha(usedSubmitAlpha);
    button.onRelease([this, &button] {
        hasSubmitted = true;
        // Each panel sends its total at most once; hasSubmitted only carries the faint look over
        // to the next panel.
        button.setTouchable(false);
        button.setAlpha(usedSubmitAlpha);
        submit(shell, entry.game, score());
    });
}

// Takes the level to play next, not the one just solved, together with the total before that
// level's 500 points.
void Connections::saveProgress(Score total, int nextLevel) {
    saved.set("score", total);
    saved.set("level", nextLevel);
    saved.flush();
}

// Draws the same ring of four bends twice, unsolved on the left and filled on the right. In the
// left one the second bend has 1 quarter turn instead of 2, so its arms point right and down
// rather than down and left.
void Connections::illustrate(Node& picture) {
    constexpr int bend = 3;
    constexpr std::array ring{1, 2, 0, 3};
    const GridLayout before{{40, 20, 80, 80}, 2, 2};
    for (int i = 0; i < std::ssize(ring); ++i) {
        auto& piece = picture.add<PipePiece>(before.box(i).centre(), Pipe{bend, i == 1 ? 1 : ring.at(i)});
        // The function answers whether a side is met. Side 1, the right, is unmet for the two
        // upper pieces: the first finds no arm facing it, and the second points out of the ring.
        piece.markOpenEnds([i](std::size_t side) { return side != 1 || i > 1; });
        picture.add<PipePiece>(piece.centre() + Point{160, 0}, Pipe{bend, ring.at(i)}).fillWithWater();
    }
    picture.add<IconView>("turn", picture.bounds().centred({40, 40}), Icon{"rotate_right"}, theme::mutedInk);
}

} // namespace quorbix
