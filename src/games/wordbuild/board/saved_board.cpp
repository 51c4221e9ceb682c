/*
 * Writes a round of the letter board to the store and marks it as gone by a score of zero, which
 * score() reads as no round to offer.
 */
#include "games/wordbuild/board/saved_board.hpp"

namespace quorbix {

void SavedBoard::discard() {
    // The stored list stays as it is; the zero score alone hides it.
    values.set(keys.score, 0);
    values.flush();
}

void SavedBoard::addButton(Rect box, std::function<StoreValue()> board) {
    if (!isInUse()) return;
    btnSave = game.add<Button>("btnSave", box, buttons::glass.sized(16), "SAVE", Icon{"save"});
    btnSave->setEnabled(false);
    btnSave->onRelease([this, board = std::move(board)] {
        values.set(keys.board, board());
        values.set(keys.score, game.score());
        values.set(keys.freshSave, 1);
        values.flush();
        game.leaveToMenu();
    });
}

void SavedBoard::allowSaving(bool allowed) {
    if (btnSave) btnSave->setEnabled(allowed);
}

} // namespace quorbix
