// Eight columns of letter cards, of which only the top ones lie face up.
#pragma once

#include "games/wordbuild/word_tile.hpp"

namespace quorbix {

class LetterCard;

/// The columns are "h1" to "h8". In each, the first card is "b1" and those under it "tile1", "tile2" and so on.
class CardTable : public Node {
public:
    static constexpr int columnCount = 8;

    /// A tap anywhere in a column is reported with that column's top card.
    CardTable(Node& parent, Point topLeft, int cardsUnderTop, const std::function<void(WordTile&)>& onTap);

    /// How a card looks in the word, and out of it.
    static void mark(WordTile& card, bool isChosen);

    /// Lets these top cards fly off, and turns up the cards under them.
    void take(const std::vector<WordTile*>& cards);
    /// Gives every top card a new letter and colour.
    void renewTops();
    /// Removes the highest row of cards that is left, and tells how many they were.
    int sweepRow();

    int emptyColumns() const;
    bool isEmpty() const { return emptyColumns() == columnCount; }

private:
    /// The cards that have not been taken, from the bottom up.
    using Column = std::vector<LetterCard*>;

    std::array<Column, columnCount> columns;
};

} // namespace quorbix
