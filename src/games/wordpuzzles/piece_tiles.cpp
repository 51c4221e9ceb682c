/*
 * Lays text tiles out in lines and moves them one by one from the source area to the answer. Both
 * areas are filled by flowIn() with one shared cursor: the constructor runs it over the source,
 * sets it back, and from then on it follows the answer. A placed tile is a new WordPiece, and the
 * old one is removed. The lists waiting and placed hold plain pointers to the live tiles, so they
 * must change along with the nodes.
 */
#include "games/wordpuzzles/piece_tiles.hpp"

#include "ui/effects.hpp"

namespace quorbix {

namespace {

constexpr double tileHeight = 50;
constexpr double textPadding = 20;
constexpr double spacer = 15;
constexpr double lineWidth = 360;
/// A tile takes the touches on its half of the gaps around it.
constexpr Point rim{spacer / 2, (PieceTiles::lineStep - tileHeight) / 2};
constexpr std::array pieceColors{theme::blueTile, theme::yellowTile, theme::greenTile};
constexpr Size caretSize{4, 38};
constexpr Size tickSize{110, 110};

} // namespace

// The node is larger than the card by 7.5 at the sides and 4 above and below, so touch areas of
// neighbours meet. The background is inset by the same amounts and gets the card's own size back.
WordPiece::WordPiece(Node& parent, Rect card, std::string text, double textSize, Color ownColor, bool isPlain)
    : Node{parent, "Word", card.inset(-rim.x, -rim.y)}, color{ownColor},
      background{add<Card>("BC", bounds().inset(rim.x, rim.y))}, tf{background.add<Label>("tf", background.face(),
                                                                                          std::move(text),
                                                                                          TextStyle{textSize})} {
    setPlain(isPlain);
}

void WordPiece::setPlain(bool isPlain) {
    setLook(isPlain ? "plain" : "colored");
    background.setCardStyle(CardStyle::raised(isPlain ? theme::white : color, theme::tileCorner));
}

PieceTiles::PieceTiles(Node& parent, const std::vector<std::string>& pieces, Layout places,
                       const std::function<void(WordPiece&)>& onTap)
    : Node{parent, "pieces"}, layout{places}, holder{add("holder")},
      caret{add<Card>("caret", Rect{}, CardStyle::flat(layout.accent, theme::pillCorner))}, holder2{add("holder2")} {
    Rect block;
    for (const std::string& piece : pieces) {
        const Rect card = flowIn(piece);
        // Colours go round by position: the fourth tile is blue again.
        const Color color = pieceColors[waiting.size() % pieceColors.size()];
        // The trace is a separate card under the tile and stays behind to mark the empty place.
        holder.add<Card>("trace", card, CardStyle::flat(theme::paperLip.faded(0.45), theme::tileCorner));
        auto& tile = holder.add<WordPiece>(card, piece, layout.textSize, color, arePlain);
        // Each tile keeps its own copy of the callback, as the parameter is only a reference and
        // may end with the constructor call.
        tile.onPress([onTap, &tile] { onTap(tile); });
        waiting.push_back(&tile);
        block = block.united(card);
    }
    const Rect middle = layout.source.centred(block.size());
    // The cards were laid out from 0,0, so their common size is known only now. The block is
    // always centred in height, but in width only on request.
    holder.setPosition({layout.centresSource ? middle.x : layout.source.x, middle.y});
    holder2.setPosition(layout.answerCorner);
    // Without this the answer would begin where the source tiles ended.
    cursor = {};
    moveCaret();
}

Rect PieceTiles::flowIn(std::string_view text) {
    const double width = textWidth(*this, text, {layout.textSize}) + textPadding;
    // A tile at 250 that is 120 wide would end at 370, past 360, so it starts the next line. The
    // gap after a tile does not count, and an end at exactly 360 still fits.
    if (cursor.x + width > lineWidth) cursor = {0, cursor.y + lineStep};
    const Rect card{cursor.x, cursor.y, width, tileHeight};
    cursor.x += width + spacer;
    return card;
}

void PieceTiles::moveCaret() {
    // After a tile that ends at 360 the cursor stands at 375; the caret is held at the line's end
    // instead.
    const Point next{std::min(cursor.x, lineWidth) + caretSize.width / 2, cursor.y + tileHeight / 2};
    caret.setBox(Rect::around(layout.answerCorner + next, caretSize));
}

void PieceTiles::place(WordPiece& tile) {
    // Text and colour are read from the old tile, so the copy has to be made before the removal
    // below.
    placed.push_back(&holder2.add<WordPiece>(flowIn(tile.text()), tile.text(), layout.textSize, tile.color, arePlain));
    pop(*placed.back());
    // The pointer leaves the list before its tile goes, or switchColors() would reach a removed
    // node.
    std::erase(waiting, &tile);
    tile.remove();
    moveCaret();
}

WordPiece& PieceTiles::waitingTile(std::string_view text) const {
    return **std::ranges::find(waiting, text, &WordPiece::text);
}

void PieceTiles::hideSource() {
    holder.hide();
    // The tick hangs on this node, because a child of holder would be hidden with it.
    popIn(add<IconView>("solved", layout.source.centred(tickSize), Icon{"check_circle"}, theme::right));
}

void PieceTiles::switchColors() {
    // The flag is kept because tiles placed later are built with it.
    arePlain = !arePlain;
    for (WordPiece* tile : waiting) tile->setPlain(arePlain);
    for (WordPiece* tile : placed) tile->setPlain(arePlain);
}

} // namespace quorbix
