/*
 * Builds the panel that stands where the keys were: a heading for the outcome, stars and a button
 * for more games where the extras ask for them, and room for one main button. The constructor
 * decides about the extra button first, because that settles which box addNext or addSubmit will
 * use later.
 */
#include "games/common/guess_result_panel.hpp"

#include "services/store_links.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

namespace quorbix {

namespace {

constexpr Rect headingBox = band(16, 44, 76);
constexpr Rect onlyButtonBox = band(88, 84);
constexpr Rect firstButtonBox = band(70, 64);
constexpr Rect moreBox = band(146, 48);

struct Heading {
    const char* text;
    Color ink;
};

/// In the order of `GuessResultPanel::Outcome`.
constexpr std::array headings{Heading{"SOLVED!", theme::right}, Heading{"ALL SOLVED!", theme::right},
                              Heading{"OUT OF TIME", theme::wrong}, Heading{"OUT OF LIVES", theme::wrong}};

} // namespace

bool GuessResultPanel::Occasions::include(Outcome outcome) const {
    if (outcome == Outcome::Solved) return solved;
    // Running out of time and running out of lives both count as failed.
    return outcome == Outcome::LastSolved ? lastSolved : failed;
}

GuessResultPanel::GuessResultPanel(Node& parent, const Card& keys, AppShell& shell, Outcome outcome,
                                   const Extras& extras)
    : Card{parent, keys.name(), keys.box(), keys.cardStyle()}, mainButtonBox{onlyButtonBox} {
    // The outcome's value is the index, so a new outcome needs a heading at the same place.
    // Without one, at() throws here rather than read past the array.
    const Heading& heading = headings.at(static_cast<std::size_t>(outcome));
    popIn(add<Label>("heading", headingBox, heading.text, TextStyle{28, heading.ink}));
    if (extras.stars.include(outcome)) addStars();
    if (extras.moreGames.include(outcome)) {
        initMore(shell, add<Button>("btnMore", moreBox, buttons::plain, "MORE GAMES", Icon{"apps"}));
        // The main button gives up its middle place to leave room for the second one below it.
        mainButtonBox = firstButtonBox;
    }
}

Button& GuessResultPanel::addNext() {
    return add<Button>("btnNext", mainButtonBox, buttons::primary, "NEXT", Icon{"arrow_forward"});
}

Button& GuessResultPanel::addSubmit(std::string caption) {
    auto& btnSubmit = add<Button>("btnSubmit", mainButtonBox, buttons::primary, std::move(caption), Icon{"flag"});
    btnSubmit.nameCaption("tf");
    return btnSubmit;
}

void GuessResultPanel::addStars() {
    // The negative inset widens the heading's box by its own height on both sides. Each star is a
    // square of that height, so the two fill the added ends and leave the heading itself clear.
    const Rect line = headingBox.inset(-headingBox.height, 0);
    popIn(add<IconView>("star", line.leftPart(line.height), Icon{"star"}, theme::action));
    popIn(add<IconView>("star2", line.rightPart(line.height), Icon{"star"}, theme::action));
}

} // namespace quorbix
