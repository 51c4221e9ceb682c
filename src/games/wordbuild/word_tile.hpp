// A tile that knows its letter and its colour, for the games in which words are tapped together.
#pragma once

#include "stage/random.hpp"
#include "ui/tile.hpp"

namespace quorbix {

/// The colour that makes combos. Each has a small shape too. The numbers are those of a saved tower.
enum class TileSuit { None = 0, Yellow = 1, Green = 2, Blue = 3, Pink = 4, White };

Color colorOf(TileSuit suit);
/// Yellow, green, blue or pink.
TileSuit randomSuit(Random& random);

/// Its look is the name of its colour, or "plain".
class WordTile : public Tile {
public:
    WordTile(Node& parent, std::string name, Rect box, char firstLetter, TileSuit firstSuit = TileSuit::None);

    char letter() const { return ownLetter; }
    TileSuit suit() const { return ownSuit; }
    int points() const;

    void setLetter(char next);
    void setSuit(TileSuit next);

    void showPoints(bool shown);
    /// A blank tile shows neither its letter nor its points.
    void setBlank(bool on);
    /// Turns the tile a dark shade of its colour.
    void setHighlight(bool on);

private:
    Drawing& addShape();
    void showFace();
    void showColor();

    Drawing& shape;
    char ownLetter;
    TileSuit ownSuit;
    bool showsPoints = false;
    bool isBlank = false;
    bool isHighlighted = false;
};

/// The cross "mcX" that tells that a tap takes the tile back. It is hidden at first.
Node& addTakeBackCross(Tile& tile, Point centre, double side = 18);

} // namespace quorbix
