/*
 * Builds a tile from a white ring, a coloured face laid over it, and a symbol and a number on that
 * face. A colour number picks a row of the dye table, which gives the look, the face and the
 * symbol. Setting a colour also clears any choice, while setting a number leaves both colour and
 * choice as they are.
 */
#include "games/numbers/number_tile.hpp"

namespace quorbix {

namespace {

struct Dye {
    std::string_view name;
    Color color;
    Icon symbol;
};

// Indexed by colour number, with noColor at 0, hence one row more than there are colours. A number
// outside 0 to 4 makes at() throw.
constexpr std::array<Dye, NumberTile::colorCount + 1> dyes{{
    {"plain", Color{0x141D26}, {}},
    {"blue", theme::blueTile, {"water_drop"}},
    {"yellow", theme::yellowTile, {"star"}},
    {"green", theme::greenTile, {"eco"}},
    {"pink", theme::pinkTile, {"favorite"}},
}};

constexpr double rim = 2;
constexpr double chosenScale = 0.82;
constexpr Color chosenSymbol{0x333333};

} // namespace

NumberTile::NumberTile(Node& parent, std::string name, Rect box, int tileColor)
    : Node{parent, std::move(name), box}, ring{add<Card>("ring", bounds(), CardStyle::flat(theme::white, 12))},
      face{add<Card>("face", bounds().inset(rim))}, symbol{face.add<IconView>("bc", face.face().inset(10), Icon{},
                                                                              theme::ink)},
      tfLetter{face.add<Label>("tf_letter", face.face())} {
    setColor(tileColor);
}

void NumberTile::setColor(int next) {
    colorNumber = next;
    const Dye& dye = dyes.at(next);
    setLook(std::string{dye.name});
    face.setCardStyle(CardStyle::raised(dye.color, theme::tileCorner));
    symbol.setIcon(dye.symbol);
    // Also tints the symbol to suit the new colour, so it has to come after colorNumber is set.
    setChosen(false);
}

void NumberTile::setNumber(int next, std::string text, Color ink) {
    value = next;
    // A tile 72 high gets text of size 35 (34.56 rounded).
    tfLetter.setStyle({std::round(box().height * 0.48), ink});
    tfLetter.setText(std::move(text));
    symbol.setBox(face.face().inset(2).bottomPart(13).rightPart(13));
}

void NumberTile::setChosen(bool on) {
    chosen = on;
    ring.setVisible(on);
    // Only the face shrinks, so the ring shows as a broad border around it.
    face.setScale(on ? chosenScale : 1);
    symbol.setColor(on ? chosenSymbol : dyes.at(colorNumber).color.darker(0.42));
}

void NumberTile::wiggle() {
    constexpr Millis turnTime = 200ms;
    symbol.tween({.rotation = 60}, turnTime, Ease::Linear,
                 [this, turnTime] { symbol.tween({.rotation = 0}, turnTime, Ease::Linear); });
}

} // namespace quorbix
