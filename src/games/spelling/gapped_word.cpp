/*
 * Lays a word out on tiles, some of which can be hidden as gaps, and keeps a text that reads the
 * same way. One position counts from 0 in `word`, `shown` and `tiles` alike, so making or filling
 * a gap must change the text and the tile together. A single highlight at most marks the gap in
 * question.
 */
#include "games/spelling/gapped_word.hpp"

#include "ui/button.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

namespace quorbix {

namespace {
constexpr Size largestTile{58, 68};
} // namespace

GappedWord::GappedWord(Node& parent, Rect box, std::string letters)
    : Node{parent, "tf_word", box}, word{std::move(letters)}, shown{word} {
    // The word must have at least one letter, since the width is divided by its length and
    // describe() reads the first tile. Twelve letters in a box 360 wide get tiles of 30 by 54.
    const auto length = static_cast<int>(word.size());
    const double width = std::min(largestTile.width, box.width / length);
    const double height = std::min(largestTile.height, width * 1.8);
    for (const Rect place : rowOf(length, bounds().centred({width * length, height}), 0)) {
        addSocket(*this, place, theme::paperLip);
        // The number of tiles so far is the index of the next letter.
        tiles.push_back(&add<Tile>("letter", place, word.substr(tiles.size(), 1), theme::blueTile.lighter(0.3)));
        popIn(*tiles.back());
    }
}

void GappedWord::makeGap(std::size_t position) {
    // at() throws on a position past the end before the unchecked tile access below is reached.
    shown.at(position) = '_';
    tiles[position]->hide();
}

void GappedWord::showRightLetter(std::size_t position) {
    shown.at(position) = word[position];
    tiles[position]->setColor(theme::greenTile);
    tiles[position]->show();
    pop(*tiles[position]);
}

void GappedWord::setHigh(std::size_t position, bool showsNumber) {
    const CardStyle style = CardStyle::raised(theme::action, theme::tileCorner).withInset(1);
    // Replaces the highlight of the gap before, so callers need not remove it first.
    high.replace(add<Card>("high", tiles.at(position)->box(), style));
    high->add<Label>("mark", high->face(), "?", TextStyle{24});
    if (!showsNumber) return;

    // A strip of no height at the card's lower edge, moved down by 20, centres the badge there;
    // being 26 high, it starts 7 below the card.
    const Rect below = high->bounds().bottomPart(0).moved({0, 20}).centred({28, 26});
    high->add<Pill>("count", below, Icon{}, buttons::badge).setText(std::to_string(position + 1));
}

Description GappedWord::describe() const { return {.text = shown, .textSize = tiles.front()->describe().textSize}; }

} // namespace quorbix
