#include "games/wordsearch/fill_in_square.hpp"

#include <cmath>

namespace quorbix {

namespace {

/// Thinner than a tile's, since a grid may be eleven squares wide.
constexpr double rim = 1;
constexpr double corner = 7;
constexpr double letterShare = 0.62;
constexpr Color hollow{0xCBDDEE};

struct RoleLook {
    std::string_view name;
    Color tile;
    Color ink;
};

/// In the order of the roles.
constexpr auto roleLooks = std::to_array<RoleLook>({
    {"plain", theme::blueTile, theme::ink},
    {"given", Color{0x1A6FBF}, theme::white},
    {"chosen", theme::action, theme::ink},
    {"solved", theme::greenTile, theme::ink},
});

} // namespace

FillInSquare::FillInSquare(Node& parent, std::string name, Rect box)
    : Card{parent, std::move(name), box}, letter{add<Label>("tf_letter", bounds())} {
    set("", Role::Plain);
}

void FillInSquare::set(const std::string& text, Role role) {
    const RoleLook& look = roleLooks.at(static_cast<std::size_t>(role));
    const CardStyle empty = CardStyle::flat(role == Role::Chosen ? look.tile : hollow, corner);
    setCardStyle((text.empty() ? empty : CardStyle::raised(look.tile, corner)).withInset(rim));
    setLook(std::string{look.name});
    letter.setBox(face());
    letter.setStyle({std::round(box().height * letterShare), look.ink});
    letter.setText(text);
}

Description FillInSquare::describe() const {
    Description description = letter.describe();
    description.look = Card::describe().look;
    return description;
}

} // namespace quorbix
