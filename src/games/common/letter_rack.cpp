/*
 * Builds the sockets and letter tiles, then moves tiles between their homes and the word being
 * spelled. A press on a tile ends in typeLetter, which changes the list of laid tiles and the
 * state of the pressed piece, then has lineUpWord send the word's tiles to their slots. The list
 * alone defines the word and its order; positions on screen follow from it.
 */
#include "games/common/letter_rack.hpp"

#include "ui/text.hpp"

#include <numeric>

namespace quorbix {

namespace {
constexpr Millis flightTime = 150ms;
constexpr Millis shuffleTime = 200ms;
} // namespace

LetterRack::LetterRack(Node& parent, std::string_view letters, Layout places)
    : Node{parent, "rack"}, layout{std::move(places)} {
    for (const Rect home : layout.homes) addSocket(*this, home, layout.socketColor.faded(0.5));
    for (const Rect place : layout.slots) {
        sockets.push_back(&addSocket(*this, place, layout.socketColor));
        sockets.back()->setName(numbered("w", sockets.size()));
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        auto& made = add<Tile>(numbered("L", i + 1), layout.homes.at(i), std::string{letters[i]});
        // The tile's index is captured, not its home, so a press still finds the right piece after
        // a shuffle.
        made.onPress([this, i] { typeLetter(i); });
        made.setLook("home");
        pieces.push_back({&made, i});
    }
}

std::string LetterRack::word() const {
    std::string letters;
    for (const std::size_t number : laid) letters += tile(number).text();
    return letters;
}

void LetterRack::typeLetter(std::size_t number) {
    Piece& piece = pieces[number];
    Move move = Move::SentHome;
    if (piece.place == Place::Home) {
        // A full word takes no more tiles, which also keeps lineUpWord from indexing past the last
        // slot. The handler isn't called for such a press.
        if (laid.size() == layout.slots.size()) return;
        move = Move::Added;
        laid.push_back(number);
        piece.place = Place::Word;
        piece.tile->setLook("word");
        piece.tile->raise();
    } else {
        // A returning tile has already left the list, so nothing is erased, the move stays
        // SentHome and the tile is just aimed home again.
        if (std::erase(laid, number) > 0) move = Move::TakenBack;
        sendHome(number, flightTime);
    }
    lineUpWord();
    if (moved) moved(move);
}

// Closes gaps as well: if tiles 4, 1 and 6 are laid and 1 is taken back, 6 moves from the third
// slot to the second.
void LetterRack::lineUpWord() {
    for (std::size_t i = 0; i < laid.size(); ++i) {
        Tile& flier = tile(laid[i]);
        const Rect place = layout.slots[i];
        flier.tween({.centre = place.centre(), .scale = place.width / flier.box().width}, flightTime, Ease::Linear);
    }
}

void LetterRack::sendHome(std::size_t number, Millis time) {
    Piece& piece = pieces[number];
    if (piece.place == Place::Word) piece.place = Place::Returning;
    piece.tile->setLook("home");
    // The piece counts as home only once it lands, so a press during the flight can't add it to
    // the word. The captured reference stays valid because pieces doesn't grow after the
    // constructor.
    piece.tile->tween({.centre = layout.homes[piece.home].centre(), .scale = 1}, time, Ease::Linear,
                      [&piece] { piece.place = Place::Home; });
}

void LetterRack::eraseWord() {
    for (const std::size_t number : laid) sendHome(number, flightTime);
    laid.clear();
}

void LetterRack::shuffle() {
    std::vector<std::size_t> homes(pieces.size());
    std::iota(homes.begin(), homes.end(), 0);
    moveHomes(random().shuffled(homes));
}

void LetterRack::moveHomes(const std::vector<std::size_t>& homes) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].home = homes.at(i);
        // A tile in the word only notes its new home and stays in its slot.
        if (pieces[i].place != Place::Word) sendHome(i, shuffleTime);
    }
}

} // namespace quorbix
