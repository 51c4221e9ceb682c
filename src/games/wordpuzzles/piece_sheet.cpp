/*
 * Lays out the sheet in two zones, writing lines at the foot and a prompt card in the room above
 * them. The card has a second use: showAdvice() moves it down over the lines for a game that has
 * no prompt. Text and shaking both go through that one card.
 */
#include "games/wordpuzzles/piece_sheet.hpp"

#include "games/wordpuzzles/piece_tiles.hpp"
#include "ui/layout.hpp"

namespace quorbix {

namespace {

constexpr Point padding{10, 8};
constexpr double ruleThickness = 2;
constexpr double promptSize = 25;
constexpr int promptShakeFrames = 15;
constexpr double promptShakeAmount = 10;

} // namespace

// The lines are measured first, because the prompt card ends where they begin; their members must
// stay declared in this order.
PieceSheet::PieceSheet(Node& parent, Rect box, int lineCount)
    : Card{parent, "sheet", box},
      lines{face().inset(padding.x, padding.y).bottomPart(lineCount * PieceTiles::lineStep)},
      mcHelp{add<Card>("mcHelp", face().topPart(lines.y).inset(padding.x, 0), CardStyle::flat({}))},
      tf{mcHelp.add<Label>("tf", mcHelp.face().inset(8, 22), "", TextStyle{.size = promptSize, .wraps = true})},
      shaker{mcHelp.add<Shaker>()} {
    for (const Rect line : columnOf(lineCount, lines, 0))
        add<Card>("rule", line.bottomPart(ruleThickness).moved({0, -3}), CardStyle::flat(theme::paperLip, 1));
}

void PieceSheet::showAdvice(std::string text) {
    // Leaves the first line open for the first piece: four lines are 232 high, of which the note
    // takes 232 - 58 - 8 = 166.
    mcHelp.setBox(lines.bottomPart(lines.height - PieceTiles::lineStep - padding.y));
    mcHelp.setCardStyle(CardStyle::flat(theme::paper, theme::tileCorner));
    // The rules were added after this card and would otherwise be drawn across the note.
    mcHelp.raise();
    tf.setBox(mcHelp.face().inset(theme::margin));
    tf.setStyle(TextStyle::sentence(20));
    tf.setText(std::move(text));
}

void PieceSheet::shakePrompt() { shaker.shake(promptShakeFrames, promptShakeAmount); }

} // namespace quorbix
