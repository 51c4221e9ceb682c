// The ruled sheet on which the piece-tile board builds its answer, under the round's prompt.
#pragma once

#include "games/common/shaker.hpp"
#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

class PieceSheet : public Card {
public:
    /// The lines lie at the foot of the sheet, and the prompt "mcHelp" has the room above them.
    PieceSheet(Node& parent, Rect box, int lineCount);

    /// Where the first piece of the answer stands, in the parent's space.
    Point answerCorner() const { return position() + lines.origin(); }

    /// Writes a note over the lines that are still empty, in place of a prompt.
    void showAdvice(std::string text);
    void hideAdvice() { mcHelp.hide(); }

    void setPrompt(std::string text) { tf.setText(std::move(text)); }
    void shakePrompt();

private:
    const Rect lines;
    Card& mcHelp;
    Label& tf;
    Shaker& shaker;
};

} // namespace quorbix
