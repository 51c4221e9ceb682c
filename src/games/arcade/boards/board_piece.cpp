/*
 * Builds a piece from a body that holds the marker and the face, so that scaling the body moves
 * both together. The marker throbs on its own scale.
 */
#include "games/arcade/boards/board_piece.hpp"

namespace quorbix {

// The art is kept by reference and must outlive the piece. The marker is added before the face, so
// that it lies behind it.
BoardPiece::BoardPiece(Node& parent, std::string name, Rect box, PieceSet set, int pieceKind,
                       const PieceStyle& pieceStyle)
    : Node{parent, std::move(name), box}, kind{pieceKind}, art{set[pieceKind]}, style{pieceStyle}, body{add("c")},
      marker{body.add<Card>(std::string{style.markerName}, bounds().inset(-style.markerRim), style.marker)} {
    setLook(std::string{art.look});
    addPieceFace(body, "face", bounds(), art);
    body.setScale(style.restScale);
    marker.hide();
}

void BoardPiece::setMarked(bool marked) {
    marker.setVisible(marked);
    throbbing.stop();
    if (!marked || !style.markerThrobs) return;
    throbbing = everyFrame([this, since = now()] {
        // The scale swings between 0.99 and 1.09, starting at the top, with one beat in about 754
        // ms.
        const double phase = (now() - since) / 120.0ms;
        marker.setScale(1.04 + 0.05 * std::cos(phase));
    });
}

void BoardPiece::pulse(double peak, Millis back) {
    // The way back ends at the style's rest scale, which need not be 1.
    body.tween({.scale = peak}, 100ms, Ease::Linear,
               [this, back] { body.tween({.scale = style.restScale}, back, Ease::Linear); });
}

void BoardPiece::setParked(bool on) {
    parked = on;
    setVisible(!on);
}

} // namespace quorbix
