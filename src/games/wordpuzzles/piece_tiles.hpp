// The tiles of one round of the piece-tile board: they wait in "holder", and line up in "holder2" when placed.
#pragma once

#include "games/common/shaker.hpp"
#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

/// A piece of text on a card cut to its width. Its look is "colored" or "plain".
class WordPiece : public Node {
public:
    WordPiece(Node& parent, Rect card, std::string text, double textSize, Color ownColor, bool isPlain);

    const std::string& text() const { return tf.text(); }
    void setPlain(bool isPlain);

    const Color color;
    Shaker& shaker = add<Shaker>();

private:
    Card& background;
    Label& tf;
};

class PieceTiles : public Node {
public:
    static constexpr double lineStep = 58;

    struct Layout {
        Rect source;
        Point answerCorner;
        double textSize;
        bool centresSource;
        Color accent;
    };

    PieceTiles(Node& parent, const std::vector<std::string>& pieces, Layout places,
               const std::function<void(WordPiece&)>& onTap);

    /// Moves a waiting tile to the end of the answer.
    void place(WordPiece& tile);
    /// The first waiting tile with this text, of which there must be one.
    WordPiece& waitingTile(std::string_view text) const;
    std::size_t placedCount() const { return placed.size(); }

    void switchColors();
    void hideCaret() { caret.hide(); }
    /// The tiles that are left give way to a tick.
    void hideSource();

private:
    /// Where the next tile of this text goes; the cursor moves on past it.
    Rect flowIn(std::string_view text);
    /// Marks where the answer goes on.
    void moveCaret();

    const Layout layout;
    Node& holder;
    Card& caret;
    Node& holder2;
    std::vector<WordPiece*> waiting;
    std::vector<WordPiece*> placed;
    Point cursor;
    bool arePlain = false;
};

} // namespace quorbix
