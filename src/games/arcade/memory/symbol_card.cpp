/*
 * Draws a card with one symbol that can be face up, face down, right or wrong. The constructor
 * nests letter, pattern and mark inside bc and ends with turnTo, which sets all that depends on
 * the state, so that the visible parts and face stay in step.
 */
#include "games/arcade/memory/symbol_card.hpp"

namespace quorbix {

namespace {

constexpr Millis flipTime = 160ms;

Node& addPattern(Card& card) {
    const CardStyle frame{.fill = {}, .corners = 8, .outline = theme::white.faded(0.6)};
    Node& pattern = card.add<Card>("pattern", card.face().inset(8), frame);
    pattern.add<IconView>("emblem", pattern.bounds().centred({46, 46}), Icon{"auto_awesome"}, theme::gold);
    return pattern;
}

} // namespace

SymbolCard::SymbolCard(Node& parent, std::string name, Rect box, char shown)
    : Node{parent, std::move(name), box}, bc{add<Card>("bc", bounds().inset(5))},
      letter{bc.add<Label>("tf_letter", bc.face(), std::string{shown}, TextStyle{58})}, pattern{addPattern(bc)},
      mark{bc.add<IconView>("mark", bc.face().inset(6).topPart(24).rightPart(24), Icon{}, theme::white)} {
    turnTo(Face::Up);
}

void SymbolCard::turnTo(Face next) {
    // Both arrays are indexed by the number of the Face, so their order must be that of the enum.
    constexpr std::array looks{"up", "down", "right", "wrong"};
    constexpr std::array colors{theme::tile, Color{0x4A63D8}, theme::right, theme::wrong};
    face = next;
    setLook(looks.at(static_cast<std::size_t>(face)));
    bc.setCardStyle(CardStyle::raised(colors.at(static_cast<std::size_t>(face)), 14));
    letter.setVisible(!isFaceDown());
    letter.setColor(face == Face::Up ? theme::ink : theme::white);
    pattern.setVisible(isFaceDown());
    mark.setVisible(face == Face::Right || face == Face::Wrong);
    mark.setIcon({face == Face::Right ? "check" : "close"});
    // Narrowed to a fifth and stretched back, the card seems to flip, with its new side already in
    // place.
    bc.setScale(0.2, 1);
    bc.tween({.scale = 1}, flipTime);
}

} // namespace quorbix
