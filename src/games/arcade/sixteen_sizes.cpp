/*
 * Deals sixteen squares that differ only in size and has them taken in rising order, over two
 * levels. `startLevel` gives every square a rank and compares it with `current` on a press; `take`
 * moves the game on, and `refuse` costs points and a heart. Outside relax mode a ticker also eats
 * the score and ends the game when it runs out. The ways to the end meet in `showEnd`, which turns
 * the remaining hearts into points.
 */
#include "games/arcade/sixteen_sizes.hpp"

#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>
#include <numeric>

namespace quorbix {

namespace {

constexpr int squareCount = 16;
constexpr int levelCount = 2;
constexpr Score startScore = 999;
constexpr Score rightPoints = 15;
constexpr Score wrongPoints = -50;
constexpr Score lastLifePoints = -200;
constexpr Score pointsPerLife = 25;
constexpr Millis introTime = 1500ms;
constexpr Millis tickPeriod = 50ms;
constexpr Millis spinTime = 250ms;
constexpr int musicLoops = 999;

constexpr std::string_view alphabet = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
constexpr std::array pictures{"🐼", "🍉", "🚀", "🐙"};

constexpr GridLayout shelves{band(112, 544, 8), 4, 4};
constexpr double plankHeight = 14;
/// A square's side at scale 1; the largest just fits its place.
constexpr double fullSide = 128;

// Rank 0 gives 0.06, a side of about 7.7 units, and rank 15 gives about 0.716, or 91.7 units. One
// rank adds some 5.6 units.
constexpr double scaleOf(int rank) { return 0.06 + rank * 0.7 / squareCount; }

void paintShelves(Painter& painter, Rect cupboard) {
    constexpr Color wood{0xC58A4E};
    painter.fillRect(cupboard, 14, theme::well);
    for (const Rect shelf : columnOf(shelves.rows, cupboard, 0)) {
        // The darker plank goes down first, and the lighter one covers its upper 9 units, which
        // leaves a lower edge of 5.
        painter.fillRect(shelf.bottomPart(plankHeight), 4, wood.darker(0.3));
        painter.fillRect(shelf.bottomPart(plankHeight).topPart(9), 4, wood);
    }
}

/// A square of that rank, which stands on the middle of the box's lower edge.
Card& addBlock(Node& parent, Rect place, int rank, Color color) {
    // The box keeps the full side of 128 and is centred where the scaled square will be seen.
    // Letters and pictures can thus be laid out for one size and shrink along with the card.
    const Rect box = place.bottomPart(fullSide * scaleOf(rank)).centred({fullSide, fullSide});
    auto& block = parent.add<Card>("bc", box, CardStyle::flat(color, 16));
    block.setScale(scaleOf(rank));
    return block;
}

void addLetter(Node& block, char letter) {
    block.add<Label>("tf_letter", block.bounds(), std::string{letter}, TextStyle{88});
}

} // namespace

SixteenSizes::SixteenSizes(Node& parent, AppShell& appShell) : GameClip{parent, appShell} {
    setScore(startScore);
    playIntro(introTime, [this] { launch(); });
}

void SixteenSizes::launch() {
    addBackdrop(*this, colors());
    add<Drawing>("shelves", shelves.area, paintShelves);
    caption = add<Label>("caption", band(668, 36), "", TextStyle::sentence(17, theme::white));
    addExit().onPress([this] {
        shell.stopAllSounds();
        leaveToMenu();
    });
    hearts = add<RisingHearts>("h", RisingHearts::Flight{-350, 500ms});
    // Needs the caption and the hearts, so both are made before it.
    startLevel();
    // Relax mode has neither score pill nor ticker, so the game does not run out of time there.
    if (getRelax()) return;

    addScorePill();
    // The period of 50 ms makes 20 ticks, so the pill reads "-20 / s". Without other changes the
    // 999 points last just under 50 seconds.
    add<Pill>("g16", top_bar::clock, Icon{"timer"}).setText(fmt::format("-{} / s", 1s / tickPeriod));
    every(tickPeriod, [this] {
        addScore(-1);
        // A wrong tap can take the score below 0 as well; that is noticed here, at the next tick.
        if (score() <= 0) showEnd();
    });
}

void SixteenSizes::startLevel() {
    current = 0;
    hearts->setLives(RisingHearts::heartCount);
    caption->setText(fmt::format("Level {}/{}: tap the smallest square", level, levelCount));

    std::array<int, squareCount> ranks{};
    std::iota(ranks.begin(), ranks.end(), 0);
    // The ranks 0 to 15 are only reordered, so exactly one square matches `current` at a time.
    random().shuffle(ranks);
    // Picked once for the level, so that the squares look alike and size alone tells them apart.
    const char letter = random().pick(alphabet);
    const std::string_view picture = random().pick(pictures);

    squares.replace(add("squares"));
    for (int i = 0; i < squareCount; ++i) {
        // The whole place takes the press, since the smallest squares are far smaller than a finger.
        Node& square = squares->add(numbered("b", i + 1), shelves.box(i));
        const Rect room = square.bounds().topPart(square.box().height - plankHeight);
        Card& bc = addBlock(square, room, ranks.at(i), level == 1 ? theme::yellowTile : theme::blueTile);
        if (level == 1) {
            addLetter(bc, letter);
        } else {
            bc.add<Picture>("picture", bc.bounds().inset(16), picture);
        }
        square.onPress([this, &square, &bc, rank = ranks.at(i)] { rank == current ? take(square) : refuse(bc); });
    }
    if (!getRelax()) playSound(Sound::Music16, 1, musicLoops);
}

void SixteenSizes::take(Node& square) {
    square.hide();
    addScore(rightPoints);
    // On the level's own layer, so that no tag of the last level hides a square of the next.
    floatPoints(*squares, square.centre(), rightPoints);
    playSound(Sound::Found);
    // The count reaches 16 with the last square; until then the level goes on.
    if (++current < squareCount) return;
    level < levelCount ? nextLevel() : showEnd();
}

void SixteenSizes::refuse(Node& bc) {
    playSound(Sound::combo);
    // Begins from 0 so that a tap during a spin starts a full turn again. The reset at the end
    // matters too: from 360, the next tween to 360 would not move.
    bc.setRotation(0);
    bc.tween({.rotation = 360}, spinTime, Ease::Linear, [&bc] { bc.setRotation(0); });
    addScore(wrongPoints);
    floatPoints(*squares, bc.parent()->centre(), wrongPoints);
    if (hearts->loseOne()) return;
    // With its own wrong tap, the fifth heart costs 250 points in all.
    addScore(lastLifePoints);
    showEnd();
}

void SixteenSizes::nextLevel() {
    // Paid before `startLevel` refills the hearts; afterwards it would reward five lives every
    // time.
    addScore(pointsPerLife * hearts->lives());
    ++level;
    // Ends the looping music, which `startLevel` starts anew, and comes before the success sound
    // so as not to cut it off.
    shell.stopAllSounds();
    playSound(Sound::SuccessSound);
    startLevel();
}

void SixteenSizes::showEnd() {
    shell.stopAllSounds();
    // The last level's hearts are paid here, at 25 each, and a score below 0 is handed over as 0.
    handOver(std::max<Score>(score() + pointsPerLife * hearts->lives(), 0));
}

void SixteenSizes::illustrate(Node& picture) {
    int order = 0;
    for (const Rect place : rowOf(4, picture.bounds().inset(10, 0).topPart(84), 0)) {
        // Uses ranks 3, 6, 9 and 12. The label below raises `order` only after the rank has been
        // read, so it counts from 1 to 4.
        addLetter(addBlock(picture, place, 3 + 3 * order, theme::yellowTile), 'A');
        picture.add<Label>("order", place.bottomPart(28).moved({0, 32}), std::to_string(++order),
                           TextStyle{19, theme::mutedInk});
    }
}

} // namespace quorbix
