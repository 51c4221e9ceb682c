// A hidden text as lines of tiles, "tile1" onwards, which are uncovered letter by letter.
#pragma once

#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

/// Its look is "hidden" or "shown" in play, and afterwards "found" or "missed".
class GuessTile : public Card {
public:
    GuessTile(Node& parent, std::string name, Rect box, char character);

    const char letter;

    bool isHidden() const { return hidden; }
    void uncover();
    /// The item is over: the tile shows its letter, and whether the player had found it.
    void close();

private:
    void wear(Color color, std::string look);

    Label& tfLetter;
    bool hidden = true;
};

class GuessBoard : public Node {
public:
    struct Layout {
        Rect area; ///< the board stands in its middle, as large as it allows
        double largestScale = 1;
        double scaleStep = 0; ///< if set, the scale is a multiple of it
        double wordSpacer = 14;
    };

    /// Letters start hidden, and every other character shows. The text is plain ASCII.
    GuessBoard(Node& parent, std::string_view text, const Layout& layout);

    /// Uncovers every tile of the letter. True if the text has it at all.
    bool uncover(char capital);
    bool isSolved() const;
    void showJokeComplete();
    /// A wave runs through the tiles.
    void celebrate();

    const std::vector<GuessTile*>& tiles() const { return all; }

private:
    void layOut(std::string_view text, double wordSpacer);
    void fitInto(const Layout& layout);

    std::vector<GuessTile*> all;
};

} // namespace quorbix
