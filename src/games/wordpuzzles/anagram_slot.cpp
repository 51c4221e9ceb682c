/*
 * Draws one answer line, whose look, text and remaining worth are set from outside. The three
 * setters are independent: a change of text leaves the state alone, and the worth can drop in any
 * state. When showsPoints is false, the worth, the ring and the fuse stay hidden, but the worth is
 * still kept.
 */
#include "games/wordpuzzles/anagram_slot.hpp"

#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Color darkGrey{0x444444};
constexpr Color blankColor{0xC9B5C7};
constexpr Size blankSize{12, 12};
constexpr double textMargin = 84;
/// Of the slot's height, which depends on how many there are.
constexpr double textShare = 0.58;
constexpr double fuseShare = 0.055;

} // namespace

// The text size follows the height up to 38: a slot 50 high gets 29, while one 100 high would get
// 58 and is held to 38.
AnagramSlot::AnagramSlot(Node& parent, Rect box, Terms slotTerms)
    : Card{parent, numbered("slot", slotTerms.number), box}, terms{slotTerms},
      num{add<Label>("num", face().leftPart(48), fmt::format("{}.", terms.number), TextStyle{20})},
      blanks{add("blanks")}, tf{add<Label>("tf", face().inset(textMargin, 0), "",
                                           TextStyle{std::min(38.0, box.height * textShare)})},
      value{add<Label>("score", face().rightPart(76), "", TextStyle{20})},
      ring{add<IconView>("ring", face().leftPart(116).centred({26, 26}), Icon{"check_circle"}, theme::right)},
      fuse{add<Card>("fuse", face().inset(theme::cardCorner, box.height * fuseShare).bottomPart(box.height * fuseShare),
                     CardStyle::flat(theme::action, theme::pillCorner))} {
    for (const Rect place : centredRow(terms.letters, blankSize, tf.box(), 14))
        blanks.add<Card>("blank", place, CardStyle::flat(blankColor, theme::pillCorner));
    // Scaling from the left edge makes the fuse shrink towards the number.
    fuse.setPivot({0, 0.5});
    value.setVisible(terms.showsPoints);
    setPoints(terms.points);
    setState(State::Waiting);
}

void AnagramSlot::setState(State state) {
    const auto dress = [this](std::string look, CardStyle card, Color ink) {
        setLook(std::move(look));
        setCardStyle(card);
        for (Label* label : {&num, &tf, &value}) label->setColor(ink);
    };
    ring.setVisible(terms.showsPoints && state == State::Found);
    // A rejected word does not stop the countdown, so the fuse stays in view.
    fuse.setVisible(terms.showsPoints && (state == State::Active || state == State::Rejected));
    switch (state) {
    case State::Waiting: return dress("waiting", CardStyle::flat(theme::well), theme::white);
    case State::Active: return dress("active", CardStyle::raised(), theme::ink);
    case State::Rejected: return dress("rejected", CardStyle::raised(theme::wrong), theme::white);
    case State::Found: return dress("found", CardStyle::flat(theme::greenTile), darkGrey);
    }
}

void AnagramSlot::setText(std::string text) {
    blanks.setVisible(text.empty());
    tf.setText(std::move(text));
}

void AnagramSlot::setPoints(Score points) {
    worth = points;
    value.setText(fmt::format("+{}", worth));
    // The full worth in terms.points must not be 0. With 120 at the start and 90 left, the fuse
    // has 0.75 of its length.
    fuse.setScale(static_cast<double>(worth) / static_cast<double>(terms.points), 1);
}

} // namespace quorbix
