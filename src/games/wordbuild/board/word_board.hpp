// The letter board on screen. The field changes at once and the tiles follow, so a touch never waits for a fall.
#pragma once

#include "games/wordbuild/board/board_tile.hpp"
#include "games/wordbuild/board/letter_field.hpp"
#include "games/wordbuild/board/word_tracer.hpp"

#include <map>

namespace quorbix {

/// A tile is named for the cell that it belongs in, counted along the rows: "tile0", "tile1" and so on.
class WordBoard final : public WordTracer {
public:
    enum class Entry { FromAbove, FromBelow };

    WordBoard(Node& parent, Rect box, GameClip& owner, const LetterField& shown);

    /// The cells of the word in the making.
    BoardPath path() const;
    /// The middle of a cell in the parent's space.
    Point placeOf(Cell cell) const { return position() + layout.box(cell).centre(); }

    /// Brings the tiles in line with the field: those that have gone burst, and the others move to their cells.
    void followField(Entry entry = Entry::FromAbove);
    void showWord(WordVerdict verdict);
    void showLetters(bool shown) { tileLayer.setVisible(shown); }

private:
    struct Piece {
        WordBoardTile* tile;
        Cell cell;
    };

    std::optional<int> spotPressedAt(Point at) const override { return spotIn(layout.cellAt(at)); }
    std::optional<int> spotDraggedAt(Point at) const override;
    char letterOf(int spot) const override { return pieceOf(spot).letter; }
    bool canGoOnTo(int spot) const override;
    bool isFull() const override;
    void letterAdded(int spot) override;

    std::optional<int> spotIn(std::optional<Cell> cell) const;
    const BoardLetter& pieceOf(int spot) const { return *field.letters().at(pieces.at(spot).cell); }
    bool isLinked(FieldRules::Linking linking) const { return field.rules().linking == linking; }
    Drawing& addLinks();

    const LetterField& field;
    GridLayout layout;
    Node& sockets;
    Node& tileLayer;
    Drawing& links;
    std::map<int, Piece> pieces; ///< by the letter's id, which is also its spot
};

/// A short bar from each cell of a word to the next.
void paintWordLinks(Painter& painter, const GridLayout& layout, const BoardPath& cells);

} // namespace quorbix
