/*
 * Runs a stack of five rows as a ring, each with a right and a wrong spelling side by side. A tap
 * in the bottom row is judged, then that row gets a new word, jumps above the stack and falls in
 * as the top row while the others move down one place. The index which names the bottom row, and
 * allow holds back taps during the fall. The 60 seconds start with the first tap, and the game
 * also ends when the hearts are used up.
 */
#include "games/spelling/spelling_tiles.hpp"

#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr std::size_t rowCount = 5;
constexpr Seconds gameTime = 60s;
constexpr Millis fallTime = 200ms;
constexpr Score rightPoints = 5;
constexpr Score wrongCost = 2;

constexpr double rowHeight = 120;
constexpr Rect stackBox = band(100, (rowCount * rowHeight), 10);
constexpr Rect bottomRow = stackBox.bottomPart(rowHeight);
constexpr ButtonStyle lightTile{CardStyle::raised(theme::tile, 14).withInset(5), Color{0x000000}, 24};
constexpr ButtonStyle darkTile{CardStyle::raised(theme::ink.lighter(0.06), 14).withInset(5), theme::white, 24};

/// The top of the row that has so many below it, within the stack.
constexpr double topOf(std::size_t rowsBelow) {
    // In a stack 600 high, 0 rows below gives 480, the bottom row, and 4 give 0, the top row. 5
    // give -120, just out of sight above the stack.
    return stackBox.height - rowHeight * static_cast<double>(rowsBelow + 1);
}

} // namespace

SpellingTiles::SpellingTiles(Node& parent, AppShell& appShell)
    : SpellingClip{parent, appShell}, words{readSpellings(library()), random()},
      clock{add<Clock>("tf_limit", gameTime)}, hearts{add<LivesRow>(startHearts)},
      tick{add<AnswerMark>(Point{}, "mark", 36)}, help{add<Button>("help", bottomRow.topPart(0).centred({290, 36}),
                                                                   buttons::badge.sized(16), "TAP THE RIGHT SPELLING",
                                                                   Icon{"arrow_downward"})} {
    addExit().onPress([this] { handOver(); });
    clock.onTimeUp([this] { handOver(); });

    playfield.add<Card>("target", bottomRow.inset(-2), CardStyle::flat(theme::action, 20));
    Node& stack = playfield.add("stack", stackBox);
    // Hides the refilled row while it waits above the stack.
    stack.clipChildren();
    for (std::size_t row = 0; row < rowCount; ++row) {
        rows.push_back(&stack.add(numbered("b", row + 1), Rect{0, topOf(row), stackBox.width, rowHeight}));
        setWord(row);
    }
}

void SpellingTiles::setWord(std::size_t row) {
    const SpellingRow word = words.draw();
    const std::size_t rightSide = random().index(2);
    // Drawn apart from rightSide, so that the colour of a tile says nothing about its spelling.
    const std::size_t lightSide = random().index(2);
    Node& pair = *rows[row];
    pair.removeChildren();
    const std::vector<Rect> places = rowOf(2, pair.bounds(), 0);
    for (std::size_t side = 0; side < places.size(); ++side) {
        const bool isRight = side == rightSide;
        const bool isLight = side == lightSide;
        auto& tile = pair.add<Button>(numbered("bc", side + 1), places[side], isLight ? lightTile : darkTile,
                                      word.form(isRight));
        tile.nameCaption("tf_word");
        tile.setLook(isLight ? "light" : "dark");
        tile.onPress([this, row, &tile, isRight] { clickTile(row, tile, isRight); });
    }
}

void SpellingTiles::clickTile(std::size_t row, const Node& tile, bool isRight) {
    if (!allow) return;
    // Comes before the check of the row, so a tap on a higher row also starts the time and hides
    // the help, but is not judged.
    if (!clock.isRunning()) clock.start();
    help.hide();
    if (row != which) return;

    // Both stay clear of the word that falls into this place.
    const Point foot{tile.boxOnStage().centre().x, bottomRow.bottom() - 12};
    const Point above{foot.x, bottomRow.y + 8};
    tick.setCentre(foot);
    tick.flash(isRight);
    if (isRight) {
        playSound(Sound::ComboSound, 3);
        reward(rightPoints, above);
    } else {
        playSound(Sound::wrong);
        penalise(wrongCost, above);
        // With no heart left the game ends here, and the row is not refilled.
        if (!hearts.decreaseLife()) return handOver();
    }
    // Takes the tapped tile out of its row, so tile must not be used from here on. Its place was
    // read above for that reason.
    setWord(which);
    rows[which]->setPosition({0, topOf(rowCount)});
    // After the first tap which is 1: row 1 falls to 480 as the new bottom row, and row 0, parked
    // at -120, falls to 0. After row 4 it is row 0's turn again.
    which = (which + 1) % rowCount;
    fallDown();
}

void SpellingTiles::fallDown() {
    // A tap during the fall would refill and move a row that has not yet arrived.
    allow = false;
    for (std::size_t below = 0; below < rowCount; ++below) {
        // All rows fall for the same time, so it does not matter which of them allows taps again.
        rows[(which + below) % rowCount]->tween({.y = topOf(below)}, fallTime, Ease::Linear, [this] { allow = true; });
    }
}

} // namespace quorbix
