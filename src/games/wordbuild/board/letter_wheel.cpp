/*
 * Sets the letters of a word in a ring and paints the line that joins the chosen ones. setLetters
 * makes a button for each letter, and shuffle has drawHomes pick the places and sends the buttons
 * there. Touches are tested against homes, so they count at the new places even while the buttons
 * still move. A spot is the index of a letter in the word, and the same index serves letters,
 * homes and discs.
 */
#include "games/wordbuild/board/letter_wheel.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

#include <numbers>
#include <numeric>

namespace quorbix {

namespace {

constexpr double ringRadius = 106;
constexpr Size letterSize{70, 70};
// Six letters stand 106 apart, so circles of 46 do not overlap and a press there means one letter
// at most.
constexpr double pressReach = 46;
/// Less than the distance at which a straight drag passes the letter that it skips.
constexpr double dragReach = 31;
constexpr double lineWidth = 10;

constexpr ButtonStyle letterStyle(Color fill, Color ink) {
    return {CardStyle::raised(fill, theme::pillCorner), ink, 36};
}

} // namespace

LetterWheel::LetterWheel(Node& parent, Rect box, GameClip& owner)
    : WordTracer{parent, "wheel", box, owner}, line{addDiscAndLine()}, buttonLayer{add("letters")} {}

Drawing& LetterWheel::addDiscAndLine() {
    add<Card>("disc", bounds(), CardStyle::flat(theme::paper, theme::pillCorner));
    return add<Drawing>("line", bounds(), [this](Painter& painter, Rect) { paintLine(painter); });
}

void LetterWheel::setLetters(const std::string& word) {
    letters = word;
    trail.clear();
    // These are bare pointers to the buttons, so they go together with them.
    discs.clear();
    buttonLayer.removeChildren();
    for (const char letter : letters) {
        discs.push_back(&buttonLayer.add<Button>(numbered("L", discs.size() + 1), bounds().centred(letterSize),
                                                 letterStyle(theme::yellowTile, theme::ink), std::string{letter}));
    }
    shuffle();
}

void LetterWheel::shuffle() {
    erase();
    drawHomes();
    for (std::size_t i = 0; i < discs.size(); ++i) discs[i]->tween({.centre = homes[i]}, 250ms);
}

void LetterWheel::drawHomes() {
    constexpr int mostTries = 20;
    std::string ring = letters;
    std::vector<std::size_t> order(letters.size());
    std::iota(order.begin(), order.end(), 0);
    // The ring written twice holds the word if it can be read from any starting place: ANPL gives
    // ANPLANPL, which has PLAN in it. The ring starts as the word itself, so at least one shuffle
    // is made. The limit ends the loop for words such as AAA that no order can hide.
    for (int tries = 0; tries < mostTries && (ring + ring).find(letters) != std::string::npos; ++tries) {
        random().shuffle(order);
        // order[i] is the place of letter i on the ring, so homes below comes out in the order of
        // the word.
        for (std::size_t i = 0; i < order.size(); ++i) ring[order[i]] = letters[i];
    }
    homes.clear();
    for (const std::size_t place : order) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(place) / static_cast<double>(order.size());
        homes.push_back(bounds().centre() + Point{std::sin(angle), -std::cos(angle)} * ringRadius);
    }
}

void LetterWheel::showWord(WordVerdict verdict) {
    lineColor = colorOf(verdict);
    for (int spot = 0; Button * letter : discs) {
        letter->setStyle(isInWord(spot++) ? letterStyle(lineColor, theme::white)
                                          : letterStyle(theme::yellowTile, theme::ink));
    }
    line.repaint();
}

std::optional<int> LetterWheel::spotWithin(double reach, Point at) const {
    const auto found = std::ranges::find_if(homes, [&](Point home) { return distance(home, at) <= reach; });
    return found != homes.end() ? std::optional{static_cast<int>(found - homes.begin())} : std::nullopt;
}

std::optional<int> LetterWheel::spotPressedAt(Point at) const { return spotWithin(pressReach, at); }

std::optional<int> LetterWheel::spotDraggedAt(Point at) const { return spotWithin(dragReach, at); }

void LetterWheel::letterAdded(int spot) { pop(*discs.at(static_cast<std::size_t>(spot))); }

void LetterWheel::paintLine(Painter& painter) const {
    std::vector<Point> points;
    for (const int spot : trail) points.push_back(homeOf(spot));
    if (finger) {
        // The loose end follows the finger as far as the rim.
        const Point middle = bounds().centre();
        const double rim = middle.x - lineWidth;
        // In a wheel 302 wide the rim is at 141. A finger 282 from the middle is scaled by a half,
        // back to the rim; one at 100 is scaled by 1 and stays. Taking the larger value also
        // avoids a division by zero at the middle.
        points.push_back(middle + (*finger - middle) * (rim / std::max(distance(*finger, middle), rim)));
    }
    if (points.size() > 1) painter.strokePath(Path::through(points), lineColor, lineWidth);
}

} // namespace quorbix
