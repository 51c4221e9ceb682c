/*
 * A tap goes through tap(), which appends a free tile or passes one that is already in the word to
 * retap(), where the rules decide what is taken out. Additions and single removals end in moved(),
 * which marks the tile and works out the new value; clear() empties the word without asking the
 * formula. Tiles are told apart by address, so two tiles with the same letter stay distinct.
 */
#include "games/wordbuild/chosen_word.hpp"

#include "games/common/letters.hpp"

#include <fmt/format.h>
#include <utility>

namespace quorbix {

ChosenWord::Move ChosenWord::tap(WordTile& tile) {
    if (holds(tile)) return retap(tile);
    if (isFull()) return Move::Ignored;
    pushed.push_back(&tile);
    moved(tile, true);
    return Move::Added;
}

ChosenWord::Move ChosenWord::retap(WordTile& tile) {
    using enum WordRules::Retap;
    WordTile& last = *pushed.back();
    if (rules.retap == ClearsWord) {
        clear();
        return Move::Cleared;
    }
    if (rules.retap == TakesBackIfLast && &tile != &last) return Move::Ignored;
    if (rules.retap == TakesBackIfLikeLast && tile.letter() != last.letter()) return Move::Ignored;
    // With TakesBackIfLikeLast and the word A, B, A, a tap on the first A passes the check above,
    // and the last A comes out.
    takeOut(rules.retap == TakesItOut ? tile : last);
    return Move::TakenBack;
}

bool ChosenWord::takeBackLast() {
    if (isEmpty()) return false;
    takeOut(*pushed.back());
    return true;
}

void ChosenWord::takeOut(WordTile& tile) {
    std::erase(pushed, &tile);
    moved(tile, false);
}

void ChosenWord::moved(WordTile& tile, bool wasAdded) {
    rules.mark(tile, wasAdded);
    // The tile has already been added or erased, so the tally describes the word after the move.
    // If the first tile was taken out, suit() is that of the new first tile.
    const WordTally tally{.points = sumOfPoints(text()),
                          .length = std::ssize(pushed),
                          .combo = combo(),
                          .movedPoints = tile.points(),
                          .movedMatches = suit() != TileSuit::None && tile.suit() == suit(),
                          .wasAdded = wasAdded,
                          .valueBefore = currentScore};
    currentScore = isEmpty() ? 0 : rules.value(tally);
}

std::vector<WordTile*> ChosenWord::clear() {
    for (WordTile* tile : pushed) rules.mark(*tile, false);
    currentScore = 0;
    return std::exchange(pushed, {});
}

bool ChosenWord::holds(const WordTile& tile) const { return std::ranges::count(pushed, &tile) > 0; }

std::string ChosenWord::text() const {
    std::string letters;
    for (const WordTile* tile : pushed) letters += tile->letter();
    return letters;
}

bool ChosenWord::isValid() const { return checkWord(dictionary, text()); }

int ChosenWord::combo() const {
    // Without a colour the combo is 1 rather than 0, so a formula that multiplies by it keeps its
    // points.
    return suit() == TileSuit::None ? 1 : static_cast<int>(std::ranges::count(pushed, suit(), &WordTile::suit));
}

std::string ChosenWord::valueText() const { return isEmpty() ? "" : fmt::format("+{}", currentScore); }

} // namespace quorbix
