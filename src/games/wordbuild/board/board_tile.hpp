// A tile of the letter board: its letter and points, its mark where the game has marks, and its "×2" if it is double.
#pragma once

#include "games/wordbuild/board/board_words.hpp"
#include "ui/tile.hpp"

namespace quorbix {

/// At rest its look is "plain", "double" or its mark's name; in a word it is "chosen", and where the word
/// cannot go on, "unlit".
class WordBoardTile : public Tile {
public:
    WordBoardTile(Node& parent, Rect box, const BoardLetter& piece, bool bearsMark);

    void showAtRest(const BoardLetter& piece);
    /// Dark, but still to be read: the player plans the letters after the next.
    void showUnlit();
    /// The word's last tile has a rim, since that is where the word goes on or ends.
    void showChosen(Color color, bool isLast);

private:
    void dress(Color color, Color markColor, std::string look);

    Ref<Drawing> mark;
    Ref<Node> doubleTag;
    Color markInk = theme::ink;
    Color shownColor = transparent;
};

/// The four marks side by side, each with what it means.
void addMarkLegend(Node& parent, Rect box, Color textColor);

} // namespace quorbix
