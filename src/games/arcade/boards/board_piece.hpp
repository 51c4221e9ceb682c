// A piece that fills a cell, and can be marked as chosen.
#pragma once

#include "games/arcade/boards/piece_art.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

struct PieceStyle {
    std::string_view markerName = "mark";
    /// What lies behind a marked piece.
    CardStyle marker = CardStyle::flat(theme::white, theme::pillCorner);
    /// How far the marker stands out around the piece.
    double markerRim = 0;
    double restScale = 1;
    bool markerThrobs = false;
};

class BoardPiece : public Node {
public:
    BoardPiece(Node& parent, std::string name, Rect box, PieceSet set, int pieceKind, const PieceStyle& pieceStyle);

    const int kind;
    const PieceArt& art;

    void setMarked(bool marked);
    /// Swells to `peak` in a tenth of a second, and takes `back` to return.
    void pulse(double peak, Millis back);

    /// A parked piece fills its cell, but is out of sight and out of play.
    bool isParked() const { return parked; }
    void setParked(bool on);

private:
    PieceStyle style;
    Node& body;
    Card& marker;
    Timer throbbing;
    bool parked = false;
};

} // namespace quorbix
